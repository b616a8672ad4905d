// When a daily activity is open, by the server's clock.
#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "config/Row.h"

namespace kelm {

struct ActivityDailyConfig;

namespace ConfigMgrEx {

// When the player's zone opened; the login code installs this. While it gives nothing, no activity waits for that.
inline Delegate<std::optional<DateTime>()> zoneOpenTime;

// Whether it opens on that day, at whatever time.
bool isOpenInSelDay(const Row<ActivityDailyConfig>& activity, DateTime moment);
bool isOpenInToday(const Row<ActivityDailyConfig>& activity);
bool isOpenInTomorrow(const Row<ActivityDailyConfig>& activity);

// Whether one of today's windows holds the present. `open` and `close` get that window, or else the last of the day;
// on a day with none they are left alone.
bool isInTime(const Row<ActivityDailyConfig>& activity, DateTime& open, DateTime& close);
bool isInTime(const Row<ActivityDailyConfig>& activity);
// The same for the windows of the advance notice.
bool isTipsInTime(const Row<ActivityDailyConfig>& activity, DateTime& open, DateTime& close);

// The weekdays and the windows ("12:00-12:30 20:00-20:30") as the player reads them.
void OpenTime(const Row<ActivityDailyConfig>& activity, std::string& days, std::string& times);

}  // namespace ConfigMgrEx
}  // namespace kelm
