/*
 * Turns the activity table into weekday items, each holding the slots that start on that day.
 * Rebuild reads the weekdays of a row's cycle, drops those outside its opening dates, and lets the
 * day's item split the start times into slots. Days stand in the order the table first names them,
 * and slots are not sorted here.
 */
#include "features/activities/GeneralActivityWeekDataLibrary.h"

#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "core/time/ServerClock.h"

namespace kelm {
namespace {

constexpr int kSunday = 7;

// Monday 1 to Sunday 7.
int WeekdayNumber(DateTime day) {
  const Weekday weekday = day.DayOfWeek();
  return weekday == Weekday::Sunday ? kSunday : static_cast<int>(weekday);
}

}  // namespace

void GeneralActivityWeekInfoItem::InitConfig(WeekType weekday, const Row<ActivityDailyConfig>& row) {
  currentType = weekday;
  if (row->openTime.empty()) return;
  for (const std::string& start : Split(row->openTime, '|', EmptyPieces::Drop)) {
    // Start, activity and weekday make the id, so a start listed twice in one row fills a single
    // slot.
    const std::string slotId = Format("{0}{1}{2}", start, row->activeId, weekday);
    Ptr<GeneralActivityCalenderInfoItem> slot = calenderLib->GetItemByID(slotId);
    if (!slot) slot = calenderLib->NewItemToEnd();
    slot->InitConfig(row, slotId, start, weekday);
  }
}

bool GeneralActivityWeekInfoItem::isToday() const {
  return GeneralActivityWeekDataLibrary::IsWeek(currentType, ServerClock::CurDateTime());
}

void GeneralActivityWeekDataLibrary::Rebuild() {
  ClearAllToCache();
  // The time of day is cut off so that the differences below count from midnight.
  const DateTime today = ServerClock::CurDateTime().Date();
  const int todayNumber = WeekdayNumber(today);
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    const std::optional<DateTime> open = DateTime::Parse(row->opeDay);
    const std::optional<DateTime> close = DateTime::Parse(row->closeDay);
    for (const std::string& piece : Split(row->openCycle, ',', EmptyPieces::Drop)) {
      const auto day = ParseInt(Trim(piece));
      if (!day || *day < 1 || *day > kSunday) continue;
      // Days from today within this week: on a Wednesday, Friday gives 2 and Monday gives -2.
      const int diff = *day - todayNumber;
      if (open) {
        // With a difference of 2, a row opening in 3 days is left out and one opening in 2 is
        // kept; the closing day is still included.
        if ((*open - today).Days() > diff) continue;
        if (close && diff > (*close - today).Days()) continue;
      }
      const auto weekday = static_cast<WeekType>(*day);
      Ptr<GeneralActivityWeekInfoItem> item = GetItemByType(weekday);
      if (!item) {
        item = NewItemToEnd();
        // An item may come from the cache with the slots of its earlier use.
        item->calenderLib->ClearAllToCache();
      }
      item->InitConfig(weekday, row);
    }
  }
}

Ptr<GeneralActivityWeekInfoItem> GeneralActivityWeekDataLibrary::GetItemByType(WeekType weekday) const {
  return mList.Find([weekday](const Ptr<GeneralActivityWeekInfoItem>& item) { return item->currentType == weekday; });
}

bool GeneralActivityWeekDataLibrary::IsWeek(WeekType weekday, DateTime) {
  const Weekday today = ServerClock::CurDateTime().DayOfWeek();
  // Sunday has its own test because it is not matched by number like the other days.
  return static_cast<int>(today) == static_cast<int>(weekday) ||
         (today == Weekday::Sunday && weekday == WeekType::Sunday);
}

}  // namespace kelm
