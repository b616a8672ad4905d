/*
 * Plays an adventure's arrival in three timed phases: the effect stands still, flies to the button
 * in a straight line while it shrinks, and gives way to the button with its countdown.
 * TriggerEncounterTask is polled and starts this chain, using the adventure's effect flag so that
 * the arrival does not restart on the next poll. ShowMoment then hands on to ShowEnd, MoveMoment
 * to MoveEnd, and TickMoment to TickEnd. InitState stops all three timers and hides both nodes,
 * and serves as the common way back to idle.
 */
#include "features/tasks/encounters/EncounterTaskBtnControl.h"

#include <cmath>

#include "base/Format.h"
#include "config/quests/TaskEncounterConfig.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr float kShowStep = 0.01f;
constexpr float kMoveStep = 0.001f;
constexpr float kMoveDelay = 0.05f;

}  // namespace

COMPONENT(EncounterTaskBtnControl, Component,
          FIELDS(m_btnUIItem, m_btnLifeTime, m_triggerEffect, m_anchor_upLeft, m_effectParent, m_EffectShowTime,
                 m_EffectMoveTime, m_EffectMoveEndScale));

void EncounterTaskBtnControl::OnCreated() {
  script = Ref<EncounterTaskBtnControl>(this);
  m_btnUIItem->clicked += {this, &EncounterTaskBtnControl::BtnClickEvent};
  InitState();
}

void EncounterTaskBtnControl::OnDestroyed() {
  // The button reference may already be empty during destruction, so it is tested before
  // unsubscribing.
  if (m_btnUIItem) m_btnUIItem->clicked -= {this, &EncounterTaskBtnControl::BtnClickEvent};
  InitState();
  // Clears the static reference only if it still points here, so a control created in the meantime
  // stays registered.
  if (script.Get() == this) script = nullptr;
}

float EncounterTaskBtnControl::RemainingTime() const {
  // With the defaults, 300 + 1 + 2 less 3 elapsed seconds gives 300, so the arrival does not eat
  // into the countdown.
  return static_cast<float>(TaskEncounter::timeout()) + m_EffectMoveTime + m_EffectShowTime -
         static_cast<float>(TaskEncounter::Inst().restTime(0));
}

void EncounterTaskBtnControl::TriggerEncounterTask(const Ptr<TaskEncounter::AdvenData>& ad) {
  const auto self = script;
  if (!self || UIMgr::Inst().GetWinShow(WinID::EncounterTask)) return;
  if (ad && ad->conf && self->RemainingTime() > 0) {
    // The arrival was played or is not wanted, so the button is shown directly. While isShowing is
    // set the effect is still under way, and the button must stay hidden until MoveMoment ends it.
    if (ad->effect) {
      if (!self->isShowing) self->MoveEnd();
      return;
    }
    // Set before anything is played, so that the next poll takes the branch above instead of
    // starting the arrival again.
    ad->effect = true;
    self->isShowing = true;
    self->InitState();
    self->_e->chapterId = ad->conf->chapter;
    self->m_triggerEffect->SetActive(false);
    self->m_triggerEffect->SetActive(true);
    AudioMgr::Inst().PlayAudioUI(kArrivalSound, kArrivalSound);
    self->_sCurValue = 0;
    // A number of timer calls, not seconds: 2 / 0.01 gives about 200.
    self->_sMaxValue = self->m_EffectShowTime / kShowStep;
    self->_sTimeUnit = GameTimer::Inst().CreateTimer({self.Get(), &EncounterTaskBtnControl::ShowMoment}, 0, kShowStep);
    return;
  }
  self->InitState();
}

void EncounterTaskBtnControl::InitState() {
  auto& timers = GameTimer::Inst();
  // The timers are freed before the references are tested, so a control whose nodes are already
  // gone still stops its callbacks.
  timers.FreeTimer(_sTimeUnit);
  timers.FreeTimer(_mTimeUnit);
  timers.FreeTimer(_tTimeUnit);
  if (!m_btnUIItem || !m_triggerEffect || !m_anchor_upLeft || !m_effectParent) return;
  m_btnUIItem->GetNode()->SetActive(false);
  m_triggerEffect->SetActive(false);
  const Vec3 anchor = m_anchor_upLeft->LocalPosition();
  // Cancels the anchor's offset in x and y and keeps z: an anchor at (-400, 300) puts the parent
  // at (400, -300).
  m_effectParent->SetLocalPosition({-anchor.x, -anchor.y, m_effectParent->LocalPosition().z});
  m_triggerEffect->SetLocalPosition(Vec3{0});
  m_triggerEffect->SetLocalScale(Vec3{1});
}

void EncounterTaskBtnControl::ShowMoment() {
  if (_sCurValue > _sMaxValue) {
    GameTimer::Inst().FreeTimer(_sTimeUnit);
    ShowEnd();
  }
  _sCurValue += 1;
}

void EncounterTaskBtnControl::ShowEnd() {
  _mCurValue = 0;
  _mMaxValue = m_EffectMoveTime / kMoveStep;
  // The button's place as seen from the effect's parent; the subtraction takes both positions to
  // be in the same space.
  _mdestPos = m_btnUIItem->GetNode()->LocalPosition() - m_effectParent->LocalPosition();
  // Serves as both inner Bézier points, which makes the path straight but the speed uneven: at t =
  // 0.25 about 30% of the way is covered, at 0.5 exactly half.
  _mMiddlePos = _mdestPos / 2.0f;
  _mScaleSizeEnd = m_EffectMoveEndScale;
  _mTimeUnit = GameTimer::Inst().CreateTimer({this, &EncounterTaskBtnControl::MoveMoment}, kMoveDelay, kMoveStep);
}

void EncounterTaskBtnControl::MoveMoment() {
  if (_mCurValue > _mMaxValue) {
    GameTimer::Inst().FreeTimer(_mTimeUnit);
    isShowing = false;
    m_triggerEffect->SetActive(false);
    MoveEnd();
    return;
  }
  _mCurValue += 1;
  // A move time of zero jumps straight to the destination instead of dividing by zero.
  const float t = _mMaxValue <= 0 ? 1 : _mCurValue / _mMaxValue;
  m_triggerEffect->SetLocalPosition(CalculateBezierPoint(t, Vec3{0}, _mMiddlePos, _mMiddlePos, _mdestPos));
  // Linear from 1 to the end scale: with 0.1 as the end, t = 0.5 gives 0.5 * -0.9 + 1 = 0.55.
  m_triggerEffect->SetLocalScale(Vec3{t * (_mScaleSizeEnd - 1) + 1});
}

void EncounterTaskBtnControl::MoveEnd() {
  const float remaining = RemainingTime();
  _tCurTime = remaining;
  if (remaining <= 0) return;
  m_btnUIItem->GetNode()->SetActive(true);
  // MoveEnd is called again on later polls, so the previous countdown is freed first and one timer
  // at most is left running.
  GameTimer::Inst().FreeTimer(_tTimeUnit);
  _tTimeUnit = GameTimer::Inst().CreateTimer({this, &EncounterTaskBtnControl::TickMoment}, 0, 1);
}

void EncounterTaskBtnControl::TickMoment() {
  if (_tCurTime < 0) {
    GameTimer::Inst().FreeTimer(_tTimeUnit);
    TickEnd();
  }
  _tCurTime -= 1;
  // Rounds part seconds up after the decrement: 125 becomes 124 and shows as 02:04.
  const int s = static_cast<int>(std::ceil(_tCurTime));
  m_btnLifeTime->SetText(NumString(s / 60) + ":" + NumString(s % 60));
}

void EncounterTaskBtnControl::TickEnd() { InitState(); }

// Pads to at least two digits: 7 gives 07, 125 stays 125, and a negative number gives an empty
// text.
std::string EncounterTaskBtnControl::NumString(int num) {
  if (num < 0) return {};
  if (num >= 10) return ToText(num);
  return "0" + ToText(num);
}

Vec3 EncounterTaskBtnControl::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void EncounterTaskBtnControl::BtnClickEvent() {
  // _e carries the chapter id that TriggerEncounterTask stored when the arrival began.
  if (!UIMgr::Inst().GetWinShow(WinID::EncounterTask)) UIMgr::Inst().Open(WinID::EncounterTask, _e);
}

}  // namespace kelm
