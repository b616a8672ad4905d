// The activity calendar of the current week, Monday to Sunday, built from the activity table alone each time it is
// read. A weekday on which nothing opens has no item.
#pragma once

#include "base/DateTime.h"
#include "config/Row.h"
#include "features/activities/GeneralActivityCalenderDataLibrary.h"

namespace kelm {

class GeneralActivityWeekInfoItem : public Object {
 public:
  // Adds the row's slots on that weekday.
  void InitConfig(WeekType weekday, const Row<ActivityDailyConfig>& row);
  bool isToday() const;

  WeekType currentType = WeekType::None;
  Ptr<GeneralActivityCalenderDataLibrary> calenderLib = New<GeneralActivityCalenderDataLibrary>();
};

class GeneralActivityWeekDataLibrary : public BaseCacheLibrary<GeneralActivityWeekInfoItem> {
 public:
  // Builds the week anew from the table and the server's date.
  void Rebuild();
  Ptr<GeneralActivityWeekInfoItem> GetItemByType(WeekType weekday) const;
  // Whether the server's date falls on that weekday; the moment is not read.
  static bool IsWeek(WeekType weekday, DateTime moment);
};

}  // namespace kelm
