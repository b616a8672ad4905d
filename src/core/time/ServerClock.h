// The server's time, kept as an offset from the device's clock, with Utility's functions that read it. Until a server
// has told its time, this is the device's local time. GameData's clock members forward here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace kelm {

namespace ServerClock {

// The device's local time less the server's universal time.
inline TimeSpan timestampDelta;
// The server's time zone, in seconds east.
inline int32_t zoneSecs = 0;

// Takes the time that a server has just reported, in milliseconds since 1970.
void Synchronize(double unixMilliseconds);

// What a clock on the server's wall shows.
DateTime CurDateTime();
// Seconds and milliseconds since 1970.
uint32_t CurTime();
uint64_t CurMilliTime();

}  // namespace ServerClock

namespace Utility {

// The server's date and time, for the head of a log line.
std::string DateFormat();
// What the server's wall clock shows at that many seconds since 1970.
DateTime getDateTimeFromTime(uint32_t unixSeconds);
// Today on the server at "HH:mm" or "HH:mm:ss". Throws on any other text.
DateTime ConvertDateTime(std::string_view timeOfDay);
// The seconds since a server time; 0 if that is still ahead.
uint32_t GetServerTimeGapSec(uint32_t since);
// What is left now of a countdown that stood at `secondsLeft` at server time `since`.
uint32_t GetServerRealLeftSec(uint32_t secondsLeft, uint32_t since);

}  // namespace Utility
}  // namespace kelm
