/*
 * SetWorking notes a start time, and Execute compares it with the duration each frame, draining
 * the fill. When the time is up, Finish runs once and calls FinishCallback. Stopping with
 * SetWorking(false) does not call it.
 */
#include "combat/controls/SkillTimer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {

COMPONENT(SkillTimer, Component, FIELDS(isBag), OPTIONAL(m_FillSprite, m_Sprite));

void SkillTimer::SetDurationTime(float time) { m_DurationTime = time; }

void SkillTimer::SetWorking(bool flag, float begintime) {
  m_IsWorking = flag;
  // Passing 3 with a duration of 10 sets the start 3 s back, so the fill begins at 0.7.
  startTime = flag ? Clock::RealTime() - begintime : 0;
}

void SkillTimer::SetFillSprite(const Ref<sp2dFilledSprite>& sprite) {
  if (sprite) m_FillSprite = sprite;
}

void SkillTimer::SetGray(bool isGray) {
  if (m_Sprite) m_Sprite->SetGrey(isGray);
}

void SkillTimer::Update() { Execute(); }

void SkillTimer::Execute() {
  const float elapsed = Clock::RealTime() - startTime;
  const bool counting = m_IsWorking && elapsed < m_DurationTime;
  if (m_FillSprite) m_FillSprite->SetActive(counting);
  if (counting) {
    if (m_FillSprite) m_FillSprite->SetFillAmount(1 - elapsed / m_DurationTime);
    if (isBag) SetGray(true);
  } else if (m_IsWorking) {
    Finish();
  }
}

void SkillTimer::Finish() {
  // Cleared before the callback, so that the callback can start the timer again.
  m_IsWorking = false;
  if (isBag && m_Sprite) {
    SetGray(false);
    if (const auto hitArea = m_Sprite->GetComponent<BoxCollider>()) hitArea->SetEnabled(true);
  }
  if (FinishCallback) FinishCallback();
}

}  // namespace kelm
