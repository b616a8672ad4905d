/*
 * Fills one calendar cell from the slot handed to it, with name and hours in grey unless the slot
 * is today's.
 */
#include "features/activities/windows/ActivityCalendarItemUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/GeneralActivityCalenderDataLibrary.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(ActivityCalendarItemUI, BaseItem, FIELDS(select, select2, sName, time));

void ActivityCalendarItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mCalenderData = As<GeneralActivityCalenderInfoItem>(data);
  // Data of another type leaves the texts and marks as they were, though the base has already
  // bound it.
  if (!mCalenderData) return;
  const auto& slot = mCalenderData;
  const bool today = slot->isToday();
  sName->SetText(UIUtility::setTextColor(slot->sName(), today ? TextType::Normal : TextType::Gray));
  time->SetText(
      UIUtility::setTextColor(slot->openTime + "-" + slot->newTime(), today ? TextType::WhiteContent : TextType::Gray));
  // The two marks are set independently, so today's slot can carry one without the other.
  select2->SetActive(slot->isInActive());
  select->SetActive(today);
}

}  // namespace kelm
