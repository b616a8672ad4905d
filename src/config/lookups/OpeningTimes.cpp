/*
 * Decides whether a daily activity is open at a moment and writes out its times for the player. A
 * day counts when its weekday, the season and the age of the zone all allow it. Only then are that
 * day's windows built from the row's start times and compared with the server's clock. Opening and
 * advance notice share this search and differ only in the list of starts they pass.
 */
#include "config/lookups/OpeningTimes.h"

#include "base/Text.h"
#include "config/tables/Activity.h"
#include "config/tables/Ui.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"

namespace kelm::ConfigMgrEx {
namespace {

constexpr int kTextDayList = 8;    // around the whole list
constexpr int kTextDayJoiner = 9;  // the list so far, and the next day
constexpr int kTextMonday = 10;
constexpr int kTextEveryDay = 17;
constexpr int kDaysPerWeek = 7;

struct Window {
  DateTime open;
  DateTime close;
};

// 1 is Monday. Sunday is written as 0 or as 7, and comes out as 7.
List<int> Weekdays(const ActivityDailyConfig& activity) {
  List<int> days;
  for (const std::string& entry : Split(activity.openCycle, ',')) {
    if (const auto day = ParseInt(entry)) days.Add(*day == 0 ? kDaysPerWeek : *day);
  }
  return days;
}

bool OpensOnWeekday(const ActivityDailyConfig& activity, DateTime day) {
  const Weekday weekday = day.DayOfWeek();
  // Weekdays() writes Sunday as 7, so the enum's Sunday has to become the same number before the
  // lookup.
  return Weekdays(activity).Contains(weekday == Weekday::Sunday ? kDaysPerWeek : static_cast<int>(weekday));
}

// Both bounds lose their time of day, so the closing day itself still counts. A cell that does not
// parse as a date leaves its side open.
bool InSeason(const ActivityDailyConfig& activity, DateTime day) {
  const auto first = DateTime::Parse(activity.opeDay);
  const auto last = DateTime::Parse(activity.closeDay);
  return (!first || day >= first->Date()) && (!last || day <= last->Date());
}

bool ZoneIsOldEnough(const ActivityDailyConfig& activity, DateTime day) {
  if (activity.serverTime <= 0) return true;
  const std::optional<DateTime> opened = zoneOpenTime();
  // The zone's opening day has age 0: with serverTime 3, a zone opened on the 1st gets the
  // activity from the 4th on.
  return !opened || (day - opened->Date()).Days() >= activity.serverTime;
}

// Starts are separated by '|', as in "12:00|20:00", and one that does not parse is skipped. The
// minutes are added to the full date, so 23:50 with 30 minutes closes at 00:20 on the next day.
List<Window> Windows(std::string_view starts, int minutes, DateTime day) {
  List<Window> windows;
  for (const std::string& start : Split(starts, '|', EmptyPieces::Drop)) {
    const auto open = DateTime::Parse(day.ToString("yyyy-MM-dd ") + Trim(start));
    if (open) windows.Add({*open, open->AddMinutes(minutes)});
  }
  return windows;
}

bool FindWindow(const Row<ActivityDailyConfig>& activity, std::string_view starts, DateTime& open, DateTime& close) {
  const DateTime now = ServerClock::CurDateTime();
  if (!isOpenInSelDay(activity, now)) return false;
  for (const Window& window : Windows(starts, activity->openingTime, now)) {
    open = window.open;
    close = window.close;
    // The end is exclusive: 12:00-12:30 holds 12:00 but no longer 12:30.
    if (open <= now && now < close) return true;
  }
  return false;
}

std::string ActivityText(int id) { return ConfigMgr::GetUiActivityUICfg(id)->notesContent; }

std::string DaysText(const List<int>& days) {
  if (days.Count() >= kDaysPerWeek) return ActivityText(kTextEveryDay);
  std::string list;
  for (const int day : days) {
    // The day names have consecutive ids, so day 3 reads text 12 and Sunday, as 7, reads text 16.
    const std::string name = ActivityText(kTextMonday + day - 1);
    list = list.empty() ? name : Utility::getContentFromString(ActivityText(kTextDayJoiner), list, name);
  }
  return Utility::getContentFromString(ActivityText(kTextDayList), list);
}

}  // namespace

bool isOpenInSelDay(const Row<ActivityDailyConfig>& activity, DateTime moment) {
  const DateTime day = moment.Date();
  return OpensOnWeekday(*activity, day) && InSeason(*activity, day) && ZoneIsOldEnough(*activity, day);
}

bool isOpenInToday(const Row<ActivityDailyConfig>& activity) {
  return isOpenInSelDay(activity, ServerClock::CurDateTime());
}

bool isOpenInTomorrow(const Row<ActivityDailyConfig>& activity) {
  return isOpenInSelDay(activity, ServerClock::CurDateTime().AddDays(1));
}

bool isInTime(const Row<ActivityDailyConfig>& activity, DateTime& open, DateTime& close) {
  return FindWindow(activity, activity->openTime, open, close);
}

bool isInTime(const Row<ActivityDailyConfig>& activity) {
  Window window;
  return isInTime(activity, window.open, window.close);
}

bool isTipsInTime(const Row<ActivityDailyConfig>& activity, DateTime& open, DateTime& close) {
  return FindWindow(activity, activity->pushTime, open, close);
}

void OpenTime(const Row<ActivityDailyConfig>& activity, std::string& days, std::string& times) {
  days = DaysText(Weekdays(*activity));
  List<std::string> spans;
  // Only the time of day is printed, so any date serves here, and no day check applies.
  for (const Window& window : Windows(activity->openTime, activity->openingTime, DateTime::UnixEpoch())) {
    spans.Add(window.open.ToString("HH:mm") + "-" + window.close.ToString("HH:mm"));
  }
  times = Join(spans, " ");
}

}  // namespace kelm::ConfigMgrEx
