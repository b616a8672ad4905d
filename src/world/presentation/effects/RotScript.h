// Eases its node's Euler angles towards a goal.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class RotScript : public Component {
 public:
  void tween(Vec3 degrees, float seconds);
  void SetNow(Vec3 degrees);
  void Reset();

  bool isGlobal = false;

 private:
  static constexpr float kArrived = 2;

  void OnCreated() override;
  void Update() override;
  Vec3 Angles() const;
  void SetAngles(Vec3 degrees);

  Vec3 to = kZero;
  float time = 0.2f;
  float t = kArrived;  // The share of the remaining turn that the next frame makes.
};

}  // namespace kelm
