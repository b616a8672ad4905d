/*
 * Finds the daily refresh moments around now, from the hour that a constant holds.
 */
#include "config/lookups/RefreshTime.h"

#include "config/lookups/ConfigMgrEx.h"
#include "core/time/ServerClock.h"

namespace kelm {
namespace {

constexpr int kRefreshHour = 130100143;  // the hour of the daily refresh

}  // namespace

bool Utility::IsNewRefreshTime(uint32_t lastRefreshTime) {
  const DateTime now = ServerClock::CurDateTime();
  DateTime moment = now.Date().AddHours(ConfigMgrEx::GetConstant(kRefreshHour));
  // With hour 5, the last refresh at 03:00 was yesterday's.
  if (moment > now) moment = moment.AddDays(-1);
  // The moment is on the server's wall clock, so the zone offset comes off before it meets seconds
  // since 1970.
  const int64_t momentUnix = moment.UnixSeconds() - ServerClock::zoneSecs;
  return int64_t{lastRefreshTime} < momentUnix;
}

DateTime Utility::NextRefreshTime() {
  const DateTime now = ServerClock::CurDateTime();
  const DateTime moment = now.Date().AddHours(ConfigMgrEx::GetConstant(kRefreshHour));
  return now > moment ? moment.AddDays(1) : moment;
}

}  // namespace kelm
