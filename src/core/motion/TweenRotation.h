// Eases three Euler angles to a target, each the short way round.
#pragma once

#include "base/Math.h"

namespace kelm {

class TweenRotation {
 public:
  // Jumps to the angles and goes idle.
  void Set(float x, float y, float z);

  // Start a turn about one axis, unless the angle is within `threshold` of the current one.
  bool TryStartTweenX(float angle, float threshold);
  bool TryStartTweenY(float angle, float threshold);

  // Advances by a share of the whole turn, and gives the angles then.
  Vec3 tween(float step);

  bool canTween() const { return m_progress > 0; }
  Vec3 now() const { return m_now; }
  Vec3 res() const { return m_target; }

 private:
  bool TryStart(int axis, float angle, float threshold);

  Vec3 m_start{0};
  Vec3 m_now{0};
  Vec3 m_target{0};
  float m_progress = 0;
};

}  // namespace kelm
