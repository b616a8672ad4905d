// A calendar date and time of day with no zone, counted in ticks of 100 ns from 0001-01-01. Anything that would leave
// the years 1 to 9999, or name a day that does not exist, throws.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace kelm {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(int64_t seconds);
  static int DaysInMonth(int year, int month);
  // Year, month and day apart by "-" or "/", then optionally "H:m", "H:m:s" or "H:m:s.fff".
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return m_ticks; }
  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

  // Runs of y, M, d, H, h (twelve hours), m, s and f are fields; everything else stands as it is.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t m_ticks = 0;
};

}  // namespace kelm
