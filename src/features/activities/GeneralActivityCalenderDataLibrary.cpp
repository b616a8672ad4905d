/*
 * Works out when a calendar slot runs from its start text, its weekday and its activity's opening
 * length in minutes. StartToday places every start on the server's current date, so weekday tests
 * must come from isToday. InitConfig has to run before the name, the end, the running test or the
 * comparison is asked for, since these read config without a test.
 */
#include "features/activities/GeneralActivityCalenderDataLibrary.h"

#include <optional>

#include "base/Text.h"
#include "config/tables/Activity.h"
#include "core/time/ServerClock.h"
#include "features/activities/GeneralActivityWeekDataLibrary.h"

namespace kelm {
namespace {

// The slot's start on today's date; nothing for a start that is no time of day.
std::optional<DateTime> StartToday(const std::string& openTime) {
  if (!Contains(openTime, ":")) return std::nullopt;
  // A start of " 20:30" is trimmed and joined to today's date and a space; the parse may still
  // give nothing.
  return DateTime::Parse(ServerClock::CurDateTime().ToString("yyyy-MM-dd ") + Trim(openTime));
}

}  // namespace

void GeneralActivityCalenderInfoItem::InitConfig(const Row<ActivityDailyConfig>& row, const std::string& slotId,
                                                 const std::string& start, WeekType weekday) {
  config = row;
  id = slotId;
  openTime = start;
  weekType = weekday;
}

std::string GeneralActivityCalenderInfoItem::sName() const { return config->activeName; }

std::string GeneralActivityCalenderInfoItem::newTime() const {
  const auto start = StartToday(openTime);
  // A start of 20:30 with 45 minutes gives "21:15"; an unreadable start gives an empty string.
  return start ? start->AddMinutes(config->openingTime).ToString("HH:mm") : std::string();
}

bool GeneralActivityCalenderInfoItem::isInActive() const {
  // Without this, a Friday slot would count as running on a Monday, because StartToday ignores the
  // weekday.
  if (!isToday()) return false;
  const auto start = StartToday(openTime);
  const DateTime now = ServerClock::CurDateTime();
  // The end is exclusive: 20:00 with 30 minutes runs at 20:00 but no longer at 20:30.
  return start && *start <= now && now < start->AddMinutes(config->openingTime);
}

bool GeneralActivityCalenderInfoItem::isToday() const {
  return GeneralActivityWeekDataLibrary::IsWeek(weekType, ServerClock::CurDateTime());
}

int ActivityCalenderInfoItemCmp::Compare(const Ptr<GeneralActivityCalenderInfoItem>& a,
                                         const Ptr<GeneralActivityCalenderInfoItem>& b) const {
  const auto aStart = StartToday(a->openTime);
  const auto bStart = StartToday(b->openTime);
  if (aStart && bStart && *aStart != *bStart) return *aStart > *bStart ? 1 : -1;
  const int aLength = a->config->openingTime;
  const int bLength = b->config->openingTime;
  // Of two slots starting at 12:00, the one of 30 minutes comes before the one of 60.
  if (aLength != bLength) return aLength > bLength ? 1 : -1;
  return 0;
}

Ptr<GeneralActivityCalenderInfoItem> GeneralActivityCalenderDataLibrary::GetItemByID(const std::string& id) const {
  return mList.Find([&](const Ptr<GeneralActivityCalenderInfoItem>& slot) { return slot->id == id; });
}

void GeneralActivityCalenderDataLibrary::Sort() { mList.Sort(cmp); }

}  // namespace kelm
