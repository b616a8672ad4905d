/*
 * Keeps the Events button's light and visibility in step with WelfareData. The light follows the
 * UI_NewNotify event, while the button follows a timer that polls in one of two modes, chosen once
 * at creation. Whichever handler sees its change frees the timer, switches the node and lays out
 * the grid again; it starts no timer for the opposite change. The listener and the timer are both
 * released on destruction.
 */
#include "features/welfare/badges/UIOperateNotification.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/UINewNotifyEvent.h"
#include "features/guides/Unlocks.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Attributes.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {

COMPONENT(UIOperateNotification, Component);

namespace {

constexpr float kCheckSeconds = 60;

bool EventsOpen() {
  return Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL_ACT, false);
}

}  // namespace

void UIOperateNotification::OnCreated() {
  effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  const WelfareData& welfare = WelfareData::Instance();
  if (effect) effect->SetActive(welfare.OperateNotify());
  // Close mode is taken only when the icon should show and the events are unlocked. If an event
  // runs but the feature is still locked, the timer starts in open mode and waits for the unlock.
  CreateTimeUnit(!(welfare.OperateIconShow() && EventsOpen()));
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_NewNotify, {this, &UIOperateNotification::OnDataChange});
}

// The timer goes with the badge.
void UIOperateNotification::OnDestroyed() {
  FreeTimeUnit();
  GameEvent::Inst().RemoveListenersOf(this);
}

void UIOperateNotification::CreateTimeUnit(bool openMode) {
  // The old timer goes first, so that the badge never has two running.
  FreeTimeUnit();
  mTimeUnit = GameTimer::Inst().CreateTimer(openMode ? GameTimerCallBack{this, &UIOperateNotification::TimerOpenEvent}
                                                     : GameTimerCallBack{this, &UIOperateNotification::TimerCloseEvent},
                                            kCheckSeconds, kCheckSeconds);
  mTimeUnit->Resume();
}

void UIOperateNotification::FreeTimeUnit() {
  if (mTimeUnit) GameTimer::Inst().FreeTimer(mTimeUnit);
}

void UIOperateNotification::TimerOpenEvent() {
  const WelfareData& welfare = WelfareData::Instance();
  // Both conditions must hold in the same check; until then the timer keeps running and tries
  // again.
  if (!EventsOpen() || !welfare.OperateIconShow()) return;
  FreeTimeUnit();
  GetNode()->SetActive(true);
  if (effect) effect->SetActive(welfare.OperateNotify());
  // Comes after SetActive, so that the grid lays out its cells with the button counted in.
  Reposition();
}

void UIOperateNotification::TimerCloseEvent() {
  // The unlock plays no part here: only the end of the events hides the button.
  if (WelfareData::Instance().OperateIconShow()) return;
  FreeTimeUnit();
  GetNode()->SetActive(false);
  Reposition();
}

void UIOperateNotification::Reposition() {
  const Ref<Node> parent = GetNode()->Parent();
  if (!parent) return;
  if (const auto grid = parent->GetComponent<UIGrid>()) grid->Reposition();
}

void UIOperateNotification::OnDataChange(const Any& payload) {
  const auto change = As<UINewNotifyEvent>(payload);
  if (!change) {
    Log::Error("UIOperateNotification object param is null");
    return;
  }
  // The event is shared with other badges, so other types are passed over. It says only which kind
  // changed; the state itself is read from WelfareData.
  if (effect && change->type == NotifyType::Operate) effect->SetActive(WelfareData::Instance().OperateNotify());
}

}  // namespace kelm
