/*
 * Lights the Gifts button's effect from WelfareData, once at creation and again on each
 * UI_NewNotify event of the Welfare type. The listener is removed on destruction, so that no event
 * reaches a badge that is gone.
 */
#include "features/welfare/badges/UIWelfareNotification.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/UINewNotifyEvent.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"

namespace kelm {

COMPONENT(UIWelfareNotification, Component);

void UIWelfareNotification::OnCreated() {
  effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  if (effect) effect->SetActive(WelfareData::Instance().WelfareNotify());
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_NewNotify, {this, &UIWelfareNotification::OnDataChange});
}

void UIWelfareNotification::OnDestroyed() { GameEvent::Inst().RemoveListenersOf(this); }

void UIWelfareNotification::OnDataChange(const Any& payload) {
  const auto change = As<UINewNotifyEvent>(payload);
  if (!change) {
    Log::Error("UIWelfareNotification object param is null");
    return;
  }
  // News for other buttons arrives through the same event and must leave this light alone.
  if (!effect || change->type != NotifyType::Welfare) return;
  effect->SetActive(WelfareData::Instance().WelfareNotify());
}

}  // namespace kelm
