/*
 * Derives the server's time from the device's clock and the offset that Synchronize stores; the
 * countdown helpers build on CurTime.
 */
#include "core/time/ServerClock.h"

#include <algorithm>

#include "base/Fault.h"
#include "base/Text.h"
#include "engine/scene/Clock.h"

namespace kelm {
namespace {

DateTime UniversalNow() { return Clock::Now() - ServerClock::timestampDelta; }

}  // namespace

void ServerClock::Synchronize(double unixMilliseconds) {
  // With the device at 20:00 and the server at 12:00 universal time, the offset is 8 hours, which
  // UniversalNow takes off again.
  timestampDelta = Clock::Now() - DateTime::UnixEpoch().AddMilliseconds(unixMilliseconds);
}

DateTime ServerClock::CurDateTime() { return UniversalNow().AddSeconds(zoneSecs); }

uint32_t ServerClock::CurTime() { return static_cast<uint32_t>(UniversalNow().UnixSeconds()); }

uint64_t ServerClock::CurMilliTime() { return static_cast<uint64_t>(UniversalNow().UnixMilliseconds()); }

std::string Utility::DateFormat() { return ServerClock::CurDateTime().ToString("yyyy-MM-dd HH:mm:ss.fff"); }

DateTime Utility::getDateTimeFromTime(uint32_t unixSeconds) {
  return DateTime::FromUnixSeconds(int64_t{unixSeconds} + ServerClock::zoneSecs);
}

DateTime Utility::ConvertDateTime(std::string_view timeOfDay) {
  const auto time = DateTime::Parse(ServerClock::CurDateTime().ToString("yyyy-MM-dd ") + Trim(timeOfDay));
  if (!time || !Contains(timeOfDay, ":")) Fail("\"{}\" is not a time of day", timeOfDay);
  return *time;
}

// Raising the current time to at least `since` keeps the unsigned subtraction from wrapping: now
// 100 and since 130 give 0.
uint32_t Utility::GetServerTimeGapSec(uint32_t since) { return std::max(ServerClock::CurTime(), since) - since; }

uint32_t Utility::GetServerRealLeftSec(uint32_t secondsLeft, uint32_t since) {
  // At most secondsLeft is taken off, again to avoid wrapping: 10 left and a gap of 15 give 0.
  return secondsLeft - std::min(GetServerTimeGapSec(since), secondsLeft);
}

}  // namespace kelm
