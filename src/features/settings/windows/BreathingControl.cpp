/*
 * Swings a sprite's alpha up and down in a straight line. OnShown turns the breath time into a
 * number of steps and starts the timer, and Step moves _current between 0 and _max and shows their
 * ratio.
 */
#include "features/settings/windows/BreathingControl.h"

#include <algorithm>

#include "base/Checked.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

constexpr float kShortestBreath = 0.5f;
constexpr float kStepsPerSecond = 0.1f;  // A breath of one second takes ten steps.
constexpr float kFirstStep = 0.1f;
constexpr float kStepInterval = 0.01f;

}  // namespace

COMPONENT(BreathingControl, Component, FIELDS(m_picture, _breathTime));

void BreathingControl::set_m_breathTime(float seconds) { _breathTime = std::max(seconds, kShortestBreath); }

void BreathingControl::OnShown() {
  // A timer left running would step the fade twice as fast.
  GameTimer::Inst().FreeTimer(_ticker);
  _current = 0;
  // In single precision: 1 / 0.1f is exactly 10.
  _max = TruncateToInt(_breathTime / kStepsPerSecond);
  c = m_picture->GetColor();
  c.a = 0;
  m_picture->SetColor(c);
  _ticker = GameTimer::Inst().CreateTimer({this, &BreathingControl::Step}, kFirstStep, kStepInterval);
}

void BreathingControl::OnHidden() { GameTimer::Inst().FreeTimer(_ticker); }

void BreathingControl::OnDestroyed() { GameTimer::Inst().FreeTimer(_ticker); }

void BreathingControl::Step() {
  if (!tickReverse) {
    // The end value is shown twice: with _max at 10, the count goes 9, 10, 10, 9.
    if (++_current > _max) {
      _current = _max;
      tickReverse = true;
    }
  } else if (--_current < 0) {
    _current = 0;
    tickReverse = false;
  }
  // Read afresh, so that a tint set elsewhere survives.
  c = m_picture->GetColor();
  c.a = _max == 0 ? 1 : static_cast<float>(_current) / static_cast<float>(_max);
  m_picture->SetColor(c);
}

}  // namespace kelm
