// Saves a terrain's shader two samplers: as the map starts, it moves two masks into the alpha of six other textures.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Texture;

class TerrainTexCombine : public Component {
 public:
  // A new texture: the source's colours, with the channel "R", "G" or "B" of the mask as their alpha.
  Ptr<Texture> append_alpha_channel(const Ptr<Texture>& source, const Ptr<Texture>& mask,
                                    std::string_view channel) const;

  Ptr<Material> _combinedMapMaterial;
  int resolution_limit = 0;             // The side of the new textures; 0 keeps each source's size.
  List<Ptr<Texture>> fixed_resolusion;  // These keep their width in any case.

 private:
  void OnStarted() override;
};

}  // namespace kelm
