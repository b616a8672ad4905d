/*
 * Plans the phone's notifications from the notice table. PushNotice checks the player's settings,
 * and AllNoticeConfig then clears the old plan and takes the rows one by one. Rows without an end
 * date become weekly repetitions, while rows with one get single notifications for this week and
 * the next. Both ways end in TargetEqualityCur, which applies the night setting, and all day
 * counts start from the one nowDate.
 */
#include "login/notifications/LocalPushMgr.h"

#include "base/Text.h"
#include "config/tables/Notice.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "login/notifications/LocalNotification.h"
#include "login/sdk/SDKService.h"

namespace kelm {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kHoursInWeek = 168;
constexpr int kPlanningDays = 14;

DateTime DateOf(const std::string& text) {
  const auto date = DateTime::Parse(text);
  if (!date) Fail("\"{}\" is not a date", text);
  return *date;
}

List<TimeSpan> TimesOf(const NoticeNoticeConfig& row) {
  List<TimeSpan> times;
  for (const std::string& text : Split(row.time, ',')) {
    // The fixed date only completes the text for parsing. The blank test below is needed because
    // the date alone could pass as midnight.
    const auto moment = DateTime::Parse("2000-01-01 " + Trim(text));
    if (moment && !IsBlank(text)) {
      times.Add(moment->TimeOfDay());
    } else {
      Log::Error("The activities' table is not as expected");
    }
  }
  return times;
}

// How many days from today each of the row's weekdays is, within this week: -6 to 6.
List<int> WeekdayOffsets(const NoticeNoticeConfig& row, DateTime now) {
  List<int> offsets;
  for (const std::string& text : Split(row.openCycle, ',')) {
    // On a Wednesday, day 3, the text "1,5,7" gives -2, 2 and -3, as Sunday counts as 0. Entries
    // that are not numbers are skipped.
    if (const auto weekday = ParseInt(text))
      offsets.Add(LocalPushMgr::weekToSystem(*weekday) - static_cast<int>(now.DayOfWeek()));
  }
  return offsets;
}

}  // namespace

bool LocalPushMgr::GetTimeSpan(TimeSpan pushTime) {
  // Both ends are excluded: a time of exactly 8:00 or 22:00 counts as night.
  return pushTime > TimeSpan::FromHours(8) && pushTime < TimeSpan::FromHours(22);
}

int LocalPushMgr::weekToSystem(int weekday) { return weekday == kDaysInWeek ? 0 : weekday; }

void LocalPushMgr::PushNotice() {
  SDKService& platform = SDKService::Instance();
  if (!platform.CheckPushType(SDKService::kPushNotifications)) return;
  // Has to be set before the rows are planned, since TargetEqualityCur reads it.
  isHightPush = platform.CheckPushType(SDKService::kPushAtNight);
  AllNoticeConfig();
}

void LocalPushMgr::AllNoticeConfig() {
  LocalPush::clear();
  nowDate = Clock::Now();
  // Each row is guarded separately, so that a bad date in one does not cost the others their
  // notifications.
  for (const auto& row : ConfigMgr::Inst().NoticeNotice.configs())
    Guarded("notice", [&] { TraverseNoticeTable(*row); });
}

void LocalPushMgr::TraverseNoticeTable(const Notice& row) {
  row.endDay.empty() ? NoHaveEndDate(row) : HaveEndDate(row);
}

void LocalPushMgr::NoHaveEndDate(const Notice& row) {
  if (row.startDay.empty() || (DateOf(row.startDay) - nowDate).Days() <= kPlanningDays) BaseNotice(row);
}

void LocalPushMgr::BaseNotice(const Notice& row) {
  const List<TimeSpan> times = TimesOf(row);
  for (const int offset : WeekdayOffsets(row, nowDate)) {
    for (const TimeSpan time : times) {
      // A time that has gone by this week moves to the next. On a Wednesday at 15:00, an entry for
      // Monday is planned 5 days ahead, and one for Wednesday 12:00 is planned 7 days ahead.
      const bool isPast = offset < 0 || (offset == 0 && nowDate.TimeOfDay() > time);
      TargetEqualityCur(row, nowDate.AddDays(isPast ? offset + kDaysInWeek : offset), time);
    }
  }
}

void LocalPushMgr::HaveEndDate(const Notice& row) {
  const DateTime end = DateOf(row.endDay);
  const int daysLeft = (end - nowDate).Days();
  if (daysLeft == 0) {
    // At the end of the period today's times are planned whatever the row's weekdays. LocalPush
    // drops those already past, as they do not repeat.
    for (const TimeSpan time : TimesOf(row)) TargetEqualityCur(row, nowDate, time);
  } else if (daysLeft > 0 && !row.startDay.empty() && (DateOf(row.startDay) - nowDate).Days() < 1) {
    ActivityStared(row, end);
  }
}

void LocalPushMgr::ActivityStared(const Notice& row, DateTime end) {
  for (const int offset : WeekdayOffsets(row, nowDate)) {
    const DateTime nextWeek = nowDate.AddDays(offset + kDaysInWeek);
    if (offset != 0) {
      // A weekday still to come is planned twice, an earlier one only for next week: on a
      // Wednesday, Friday gives 2 and 9 days ahead, Monday just 5.
      if (offset > 0) PlanActivityDay(row, nowDate.AddDays(offset), end);
      PlanActivityDay(row, nextWeek, end);
      continue;
    }
    for (const TimeSpan time : TimesOf(row)) {
      if (nowDate.TimeOfDay() <= time) TargetEqualityCur(row, nowDate, time);
      // Next week's date counts only if it is not beyond the end.
      if ((end - nextWeek).Days() >= 0) TargetEqualityCur(row, nextWeek, time);
    }
  }
}

void LocalPushMgr::PlanActivityDay(const Notice& row, DateTime day, DateTime end) {
  const int daysLeft = (end - day).Days();
  for (const TimeSpan time : TimesOf(row)) {
    if (daysLeft > 0 || (daysLeft == 0 && time >= nowDate.TimeOfDay())) TargetEqualityCur(row, day, time);
  }
}

void LocalPushMgr::TargetEqualityCur(const Notice& row, DateTime day, TimeSpan pushTime) {
  if (!isHightPush && !GetTimeSpan(pushTime)) return;
  // Date() strips the time of day that came along from nowDate. Only rows without an end repeat
  // weekly, because a repetition would run on past the end date.
  LocalPush::add(row.noticeTitle, row.noticeContent, day.Date() + pushTime, row.endDay.empty() ? kHoursInWeek : 0);
}

}  // namespace kelm
