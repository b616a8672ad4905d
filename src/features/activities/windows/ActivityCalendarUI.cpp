/*
 * Shows the week by handing the container one entry per weekday, and hides itself again by
 * switching off its own node.
 */
#include "features/activities/windows/ActivityCalendarUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/GeneralActivityMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(ActivityCalendarUI, Component, FIELDS(normalContainer), HANDLERS(CloseCalendar));

void ActivityCalendarUI::InitData() {
  SetEnabled(true);
  BindData();
}

void ActivityCalendarUI::SetEnabled(bool enabled) { GetNode()->SetActive(enabled); }

void ActivityCalendarUI::BindData() {
  // The list is a member and outlives each showing; without clearing, a second InitData would hand
  // over fourteen entries instead of seven.
  list.Clear();
  const auto& week = GeneralActivityMgr::Inst().WeekDataLib();
  for (int day = static_cast<int>(WeekType::Monday); day <= static_cast<int>(WeekType::Sunday); ++day) {
    list.Add(week->GetItemByType(static_cast<WeekType>(day)));
  }
  normalContainer->ShowNewItems(list);
}

void ActivityCalendarUI::CloseCalendar() { SetEnabled(false); }

}  // namespace kelm
