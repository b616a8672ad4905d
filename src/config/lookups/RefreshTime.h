// The daily refresh of entry counts, at the hour of the day that a constant sets on the server's clock.
#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace kelm::Utility {

// Whether a refresh has come since `lastRefreshTime` (server seconds since 1970): the last refresh moment at or
// before now, today's once its hour has passed and yesterday's before that, lies after it.
bool IsNewRefreshTime(uint32_t lastRefreshTime);
// The next refresh moment on the server's wall clock: today's while now is not after its hour, else tomorrow's.
DateTime NextRefreshTime();

}  // namespace kelm::Utility
