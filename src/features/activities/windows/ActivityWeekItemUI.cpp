/*
 * Fills one weekday column from its index and, where the calendar has data for that day, its
 * sorted openings. A column without data still gets its day name, but its list is hidden.
 */
#include "features/activities/windows/ActivityWeekItemUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/GeneralActivityWeekDataLibrary.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(ActivityWeekItemUI, BaseItem, FIELDS(itemContainer, titleObj));

namespace {

constexpr int kTextMonday = 5;  // of the common texts; the other days follow
constexpr int kPageSound = 580140321;

}  // namespace

void ActivityWeekItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // The index counts from 0 at Monday, so index 2 reads common text 7 and is checked as WeekType
  // 3.
  const auto text = ConfigMgr::GetUiCommonCfg(kTextMonday + index);
  const std::string name = text ? text->notesContent : std::string();
  const auto day = As<GeneralActivityWeekInfoItem>(data);
  const bool today =
      day ? day->isToday() : GeneralActivityWeekDataLibrary::IsWeek(static_cast<WeekType>(index + 1), {});
  titleObj->SetText(UIUtility::setTextColor(name, today ? TextType::LittleTitle : TextType::WhiteContent));
  itemContainer->GetNode()->SetActive(day != nullptr);
  if (!day) return;
  // Sorts the day's own list in place, so it has to come before the list is handed to the
  // container.
  day->calenderLib->Sort();
  itemContainer->ShowNewItems(day->calenderLib->mList, 0);
  AudioMgr::Inst().PlayId(kPageSound);
}

}  // namespace kelm
