/*
 * Reports a number moving evenly from a base to a target through a callback. Init records both
 * ends and starts a timer, Tick reports the value for the time elapsed, and SetEnd frees the timer
 * and reports the target with `isend` true.
 */
#include "ui/framework/currency/NumberScroll.h"

#include "base/Checked.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"

namespace kelm {

constexpr float kTickSeconds = 0.04f;

void NumberScroll::Init(int baseNum, int targetNum, float time, ChangeData changeDataRetn) {
  mBaseNum = baseNum;
  mTargetNum = targetNum;
  m_fMaxTime = time;
  mScrollEnd = false;
  mChangeDataRetn = std::move(changeDataRetn);
  m_fCurTime = Clock::RealTime();
  if (m_qtimer) return;
  m_qtimer = GameTimer::Inst().CreateTimer({this, &NumberScroll::Tick}, 0, kTickSeconds);
  m_fUnit = (static_cast<float>(targetNum) - baseNum) / time;
}

void NumberScroll::Tick() {
  const auto elapsed = static_cast<float>(Clock::RealTime() - m_fCurTime);
  if (elapsed >= m_fMaxTime) {
    SetEnd();
  } else {
    // From 100 to 200 in 2 seconds the unit is 50, so 0.5 seconds in gives 125. Counting from the
    // start keeps late ticks from slowing the roll.
    mChangeDataRetn(mBaseNum + TruncateToInt(elapsed * m_fUnit), false);
  }
}

void NumberScroll::SetEnd() {
  GameTimer::Inst().FreeTimer(m_qtimer);
  mScrollEnd = true;
  mBaseNum = mTargetNum;
  mChangeDataRetn(mTargetNum, true);
}

}  // namespace kelm
