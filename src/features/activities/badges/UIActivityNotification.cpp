/*
 * Sets the light from GeneralActivityMgr's IsNew, once when the button is shown and again at each
 * UI_Activity event of type New.
 */
#include "features/activities/badges/UIActivityNotification.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "hud/tracker/PathMove.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(UIActivityNotification, Component);

// Inactive nodes are searched too, because the light may be switched off at this moment.
void UIActivityNotification::OnCreated() { effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include); }

void UIActivityNotification::OnShown() {
  ShowMarker(GeneralActivityMgr::Inst().IsNew());
  WhileShown::Of(this).Listen(enumGameEvent::UI_Activity, {this, &UIActivityNotification::OnDataChange});
}

void UIActivityNotification::OnDataChange(const Any& payload) {
  const auto change = As<ActivityMgr::ActivityRetnObj>(payload);
  // UI_Activity carries other kinds of change as well; those, and payloads of another type, leave
  // the light as it is.
  if (!change || change->type != ActivityMgr::ActivityRetnType::New) return;
  ShowMarker(GeneralActivityMgr::Inst().IsNew());
}

void UIActivityNotification::ShowMarker(bool on) {
  if (effect) effect->SetActive(on);
}

}  // namespace kelm
