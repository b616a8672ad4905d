/*
 * Update adds the frame's time while the timer works, tests the end, actionTime and showTimeDown
 * in that order, and then sets the bar. SetWorking clears the three guards but leaves the elapsed
 * time as it is; only the end and Interupt rewind it.
 */
#include "features/lifeskills/CollectTimer.h"

#include <utility>

#include "base/Checked.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {

COMPONENT(CollectTimer, Component);

void CollectTimer::SetWorking(bool flag) {
  hasStart = hasDown = hasEnd = false;
  m_IsWorking = flag;
}

void CollectTimer::SetFillSprite(const Ref<sp2dFilledSprite>& sprite) {
  if (sprite) m_FillSprite = sprite;
}

void CollectTimer::Interupt() {
  m_IsWorking = false;
  m_CurTime = 0;
  if (actionEnd) actionEnd();
}

int CollectTimer::GetCurrentTimeRidio() const {
  // A timer given no duration has no quarters to count.
  if (m_DurationTime <= 0) return 0;
  // At 1.5 s of a 2 s run this gives 1.5 * 4 / 2 = 3.
  return TruncateToInt(m_CurTime * 4 / m_DurationTime);
}

void CollectTimer::Update() {
  if (m_IsWorking) m_CurTime += Clock::DeltaTime();
  // Each check reads the time as the call before it left it.
  if (m_CurTime >= m_DurationTime) {
    m_IsWorking = false;
    m_CurTime = 0;
    // The guard is set before the call, so a handler that starts the next run can clear it again.
    if (!std::exchange(hasStart, true) && actionEnd) actionEnd();
  }
  if (m_CurTime >= actionTime && !std::exchange(hasDown, true) && actionStart) actionStart();
  if (m_CurTime >= showTimeDown && !std::exchange(hasEnd, true) && actionDown) actionDown();
  if (m_FillSprite) m_FillSprite->SetFillAmount(m_DurationTime > 0 ? m_CurTime / m_DurationTime : 0);
}

}  // namespace kelm
