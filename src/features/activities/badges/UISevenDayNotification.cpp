/*
 * Searches the targets from day 1 to the current day and turns the light on if one can be fetched.
 * This happens at each showing and at each Refresh event from the manager.
 */
#include "features/activities/badges/UISevenDayNotification.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "hud/tracker/PathMove.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(UISevenDayNotification, Component);

void UISevenDayNotification::OnShown() {
  // Has to come before Refresh, which switches the effect. Inactive nodes are included because the
  // light is off while nothing can be fetched.
  effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  Refresh();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SevenDays, {this, &UISevenDayNotification::OnCurDataTask});
}

// Days still to come are not looked at, even when their targets are already complete.
void UISevenDayNotification::Refresh() {
  auto& days = SevenDaysActivityMgr::Inst();
  bool fetchable = false;
  // On day 3 this covers days 1, 2 and 3, so an unclaimed reward of an earlier day still counts.
  // One hit ends both loops.
  for (int day = 1; day <= days.currentDay && !fetchable; ++day) {
    for (const auto& target : days.Lib().GetItemByDay(day)) {
      if (target && target->canfetch()) {
        fetchable = true;
        break;
      }
    }
  }
  if (effect) effect->SetActive(fetchable);
}

void UISevenDayNotification::OnCurDataTask(const Any& payload) {
  const auto change = As<SevenDaysActivityMgr::SevenDaysRetnObj>(payload);
  if (!change || change->type != SevenDaysActivityMgr::SevenDaysRetnType::Refresh) return;
  Refresh();
}

}  // namespace kelm
