// Spins its node about its own axes, also while the game is paused.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class EffectRotate : public Component {
 public:
  // Degrees a second.
  float SpeedX = 0;
  float SpeedY = 0;
  float SpeedZ = 0;

 private:
  void Update() override;
};

}  // namespace kelm
