// Tells all shaders how bright a scene is, for as long as it lasts.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GlobalLum : public Component {
 public:
  static inline int _bloom_strength = 1;
  // The terrain detail of the graphics settings.
  static inline int PerformanceSet_TerrainDetailLvl = 1;

  float globalLum = 1;

 private:
  void OnStarted() override;
  void OnDestroyed() override;
};

}  // namespace kelm
