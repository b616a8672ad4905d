// Turns its node about z in steps, like clockwork.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class gear_rotate : public Component {
 public:
  float roundingtime = 0.2f;
  float stoptime = 0.2f;
  float speed = 15;  // Degrees in a second.
  bool rotating = false;

 private:
  void OnStarted() override;
  void Update() override;

  float lefttime = 0;
  float Fstoptime = 0;
};

}  // namespace kelm
