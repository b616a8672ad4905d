/*
 * Checks server time and the alarms that depend on it. The server reports milliseconds since 1970,
 * the clock runs on from there as frames pass, and the zone offset turns the result into the
 * server's calendar time. Alarms are polled with each update while the application runs, and
 * looked over once more when it returns from a pause. Time is simulated throughout, so steps of
 * hours take no real time.
 */
#include "core/time/ServerClock.h"

#include <gtest/gtest.h>

#include "core/time/TimerMgr.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"

namespace kelm {
namespace {

class ServerClockTest : public testing::Test {
 protected:
  // The server is eight hours east, and the device's clock is years off.
  ServerClockTest() {
    // A device date far from the server's makes any result taken from the local clock stand out.
    Clock::Simulate(DateTime(2001, 1, 1));
    ServerClock::zoneSecs = 8 * 3600;
  }

  // Takes a time as the server's own clocks show it, and subtracts the eight hours to get the
  // universal time that a report carries.
  static void SetWallClock(DateTime time) { ServerClock::Synchronize(time.AddHours(-8).UnixMilliseconds()); }
};

TEST_F(ServerClockTest, RunsOnFromTheReportedTimeInTheServersZone) {
  ServerClock::Synchronize(1'600'025'000'250);
  Clock::BeginFrame(10);
  EXPECT_EQ(ServerClock::CurTime(), 1'600'025'010u);
  EXPECT_EQ(Utility::DateFormat(), "2020-09-14 03:23:30.250");
  EXPECT_EQ(Utility::getDateTimeFromTime(0), DateTime(1970, 1, 1, 8));
  // A bare time of day falls on the server's current date, the 14th, though in universal time it
  // is still the 13th.
  EXPECT_EQ(Utility::ConvertDateTime("9:30"), DateTime(2020, 9, 14, 9, 30));
  EXPECT_THROW(Utility::ConvertDateTime(""), Fault);
  // Ten seconds have passed since the start, so 25 leaves 15. A span that is over gives 0 rather
  // than wrapping below zero, and a start in the future leaves the whole span.
  EXPECT_EQ(Utility::GetServerRealLeftSec(25, 1'600'025'000), 15u);
  EXPECT_EQ(Utility::GetServerRealLeftSec(5, 1'600'025'000), 0u);
  EXPECT_EQ(Utility::GetServerRealLeftSec(5, 1'700'000'000), 5u);
}

TEST_F(ServerClockTest, AlarmsRingInTheirMinuteOnTheirDay) {
  TimerMgr& alarms = TimerMgr::Inst();
  std::string rung;
  // The arguments are day of the month, weekday, hour, minute, callback and whether to catch up.
  // The 14th of September 2020 is a Monday, so neither the Tuesday alarm nor that of the fifteenth
  // may ring.
  alarms.AddTimer(
      TimerMgr::kAnyDay, 1, 5, 0, [&] { rung += "monday " + Utility::DateFormat().substr(11, 8) + " "; }, false);
  alarms.AddTimer(TimerMgr::kAnyDay, 2, 5, 0, [&] { rung += "tuesday "; }, false);
  alarms.AddTimer(15, 1, 5, 0, [&] { rung += "fifteenth "; }, false);
  SetWallClock(DateTime(2020, 9, 14, 4, 59));
  for (int second = 0; second < 180; ++second) {
    Clock::BeginFrame(1);
    alarms.Update();
  }
  // An alarm rings more than once within its minute, here at 0 and 30 seconds, so its callback has
  // to bear being repeated.
  EXPECT_EQ(rung, "monday 05:00:00 monday 05:00:30 ");
}

TEST_F(ServerClockTest, AMissedAlarmCatchesUpOnlyIfItAskedTo) {
  std::string rung;
  TimerMgr::Inst().AddTimer(TimerMgr::kAnyDay, TimerMgr::kAnyDay, 23, 0, [&] { rung += "eager "; }, true);
  TimerMgr::Inst().AddTimer(TimerMgr::kAnyDay, TimerMgr::kAnyDay, 23, 0, [&] { rung += "lazy "; }, false);
  // Its time had gone before the player left, so it was not missed in the background.
  TimerMgr::Inst().AddTimer(TimerMgr::kAnyDay, TimerMgr::kAnyDay, 21, 0, [&] { rung += "passed "; }, true);
  SetWallClock(DateTime(2020, 9, 14, 22));
  // The first absence runs from 22:00 to 01:00 and passes 23:00. The second runs from 01:00 to
  // 04:00 and passes no alarm, so nothing may be added to the text.
  for (const int hoursAway : {3, 3}) {
    Application::SetPaused(true);
    Clock::BeginFrame(hoursAway * 3600.0f);
    Application::SetPaused(false);
    EXPECT_EQ(rung, "eager ");
  }
}

}  // namespace
}  // namespace kelm
