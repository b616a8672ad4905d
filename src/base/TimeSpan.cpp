/*
 * Each From function hands its value on to the next smaller unit until FromMilliseconds does the
 * one range check and the one rounding, and ToString prints the parts unsigned behind a single
 * minus.
 */
#include "base/TimeSpan.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace kelm {

TimeSpan TimeSpan::FromDays(double days) { return FromHours(days * 24); }
TimeSpan TimeSpan::FromHours(double hours) { return FromMinutes(hours * 60); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr int64_t kLongest = INT64_MAX / kTicksPerMillisecond;
  // The negated comparison also catches NaN, which compares false with everything.
  if (!(std::abs(milliseconds) < kLongest)) throw std::out_of_range("Time span out of range");
  return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
  std::string text = m_ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  // A tick is a ten-millionth of a second, hence seven digits: 1.5 seconds print as
  // 00:00:01.5000000.
  if (const int64_t fraction = m_ticks % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

}  // namespace kelm
