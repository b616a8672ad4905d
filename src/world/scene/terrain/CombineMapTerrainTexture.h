// Saves a terrain's shader six samplers: as the map starts, it packs the eight ground textures into two atlases.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;

class CombineMapTerrainTexture : public Component {
 public:
  bool instance_material = false;      // Fills a copy of the material rather than the shared one.
  Ptr<Material> _combinedMapMaterial;  // Samples the atlases.

 private:
  void OnStarted() override;
};

}  // namespace kelm
