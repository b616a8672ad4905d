/*
 * Blends three angles by one shared progress. A new turn starts from the current angles, so it may
 * interrupt another, and the axes it does not name keep their targets.
 */
#include "core/motion/TweenRotation.h"

#include <cmath>

namespace kelm {
namespace {

constexpr float kFullTurn = 360;
constexpr float kJustStarted = 0.01f;  // A progress of 0 means idle.

}  // namespace

void TweenRotation::Set(float x, float y, float z) {
  m_target = {std::fmod(x, kFullTurn), std::fmod(y, kFullTurn), std::fmod(z, kFullTurn)};
  m_start = m_target;
  m_now = m_target;
  m_progress = 0;
}

bool TweenRotation::TryStartTweenX(float angle, float threshold) { return TryStart(0, angle, threshold); }

bool TweenRotation::TryStartTweenY(float angle, float threshold) { return TryStart(1, angle, threshold); }

Vec3 TweenRotation::tween(float step) {
  if (!canTween()) return m_target;
  m_progress += step;
  if (m_progress >= 1) {
    Set(m_target.x, m_target.y, m_target.z);
  } else {
    m_now = Lerp(m_start, m_target, m_progress);
  }
  return m_now;
}

bool TweenRotation::TryStart(int axis, float angle, float threshold) {
  const float turn = DeltaAngle(m_now[axis], angle);
  if (!(std::abs(turn) > threshold)) return false;
  m_start = m_now;
  // The target may pass 360 so that Lerp goes the short way: from 350 to 10 the turn is 20 and the
  // target 370, which Set brings back to 10 at the end.
  m_target[axis] = m_now[axis] + turn;
  m_progress = kJustStarted;
  return true;
}

}  // namespace kelm
