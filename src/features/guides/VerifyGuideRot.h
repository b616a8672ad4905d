// Tilts a ground arrow to lie along the ground under it, once, from four rays around it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class VerifyGuideRot : public Component {
 public:
  float z_front = 0.5f;
  float z_back = -0.5f;
  float x_right = 0.5f;
  float x_left = -0.5f;
  bool auto_calc_size = true;
  float preFramePosX = -100000;
  float preFramePosz = -100000;
  float preRotY = -10000;
  float preRotW = -10000;

 private:
  void OnStarted() override;
};

}  // namespace kelm
