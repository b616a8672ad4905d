// A signed length of time, counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace kelm {

// A single signed tick count is the whole state. Parts and totals are worked out from it on each
// call, and comparison goes by it alone, so 90 minutes equal one hour and 30 minutes however they
// were built.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number does not turn into a span of that many ticks unnoticed.
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  // The parts need not stay within a clock's limits: (0, 90, 0) is an hour and a half. The 64-bit
  // constants make each product 64 bits wide.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : m_ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // These round to whole milliseconds, and throw on a value that no span can hold.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return m_ticks; }

  // The parts, each with the sign of the whole.
  constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
  // Division drops the fraction towards zero and the remainder keeps the sign, so minus 90 minutes
  // have Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

  // The totals express the whole span in one unit, fraction included: for 90 seconds
  // TotalMinutes() is 1.5, while Minutes() is 1.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

  int64_t m_ticks = 0;
};

}  // namespace kelm
