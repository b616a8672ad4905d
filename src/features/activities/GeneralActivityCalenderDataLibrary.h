// The opening slots of one weekday in the activity calendar, each a start time of one activity.
#pragma once

#include <string>

#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

struct ActivityDailyConfig;

enum class WeekType { None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

class GeneralActivityCalenderInfoItem : public Object {
 public:
  void InitConfig(const Row<ActivityDailyConfig>& row, const std::string& slotId, const std::string& start,
                  WeekType weekday);

  std::string sName() const;
  // When the slot ends, "HH:mm".
  std::string newTime() const;
  // Today, and running now.
  bool isInActive() const;
  bool isToday() const;

  std::string id;
  std::string openTime;  // "HH:mm"
  Row<ActivityDailyConfig> config;
  WeekType weekType = WeekType::None;
};

// Earlier starts first, then the shorter openings.
struct ActivityCalenderInfoItemCmp {
  int Compare(const Ptr<GeneralActivityCalenderInfoItem>& a, const Ptr<GeneralActivityCalenderInfoItem>& b) const;
  int operator()(const Ptr<GeneralActivityCalenderInfoItem>& a, const Ptr<GeneralActivityCalenderInfoItem>& b) const {
    return Compare(a, b);
  }
};

class GeneralActivityCalenderDataLibrary : public BaseCacheLibrary<GeneralActivityCalenderInfoItem> {
 public:
  Ptr<GeneralActivityCalenderInfoItem> GetItemByID(const std::string& id) const;
  void Sort();

  ActivityCalenderInfoItemCmp cmp;
};

}  // namespace kelm
