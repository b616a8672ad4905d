// Keeps a label in the scene facing the camera, and legible from afar.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PlayerNameTransform : public Component {
 public:
  float scale = 0.12f;    // For each metre of distance.
  bool noEffect = false;  // Only faces the camera.

 private:
  void LateUpdate() override;

  float scale_threshold = 6.9f;
};

}  // namespace kelm
