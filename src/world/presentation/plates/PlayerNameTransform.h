// Keeps a label in the scene facing the camera, and one size on the screen at every distance.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PlayerNameTransform : public Component {
 public:
  float scale = 0.12f;    // For each metre of distance.
  bool noEffect = false;  // Only faces the camera.

 private:
  void LateUpdate() override;
};

}  // namespace kelm
