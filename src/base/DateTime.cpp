/*
 * Converts between a single tick count and calendar fields, text and Unix time. The constructors
 * check the range, and since arithmetic builds its result through them, a date outside the
 * calendar throws there. Calendar fields are worked out anew from the ticks on each call, with the
 * standard calendar counting days from 1970 and a constant shifting them to year 1.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/Text.h"

namespace kelm {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;
// Days in the years 1 to 9999; the first tick after them is already out of range.
constexpr int64_t kDaysInCalendar = 3'652'059;

bool Within(int value, int low, int high) { return value >= low && value <= high; }
bool IsMonth(int year, int month) { return Within(year, 1, kLastYear) && Within(month, 1, 12); }

// The month is tested first because DaysInMonth throws for one that does not exist.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return IsMonth(year, month) && Within(day, 1, DateTime::DaysInMonth(year, month)) && Within(hour, 0, 23) &&
         Within(minute, 0, 59) && Within(second, 0, 59);
}

// Ticks are never negative, so the division drops the time of day and leaves whole days.
chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch));
}

std::string Field(const DateTime& time, char letter, size_t length) {
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    case 'y':
      // One or two letters give the year within its century, 2024 as "24"; longer runs give it
      // whole.
      return padded(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Midnight and noon both read 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 +
      // 1 = 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // A tick is a seventh decimal of a second. The digits are cut, not rounded, and a run longer
      // than seven still gives seven.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, length);
    default:
      return std::string(length, letter);
  }
}

}  // namespace

DateTime::DateTime(int64_t ticks) : m_ticks(ticks) {
  if (ticks < 0 || ticks >= kDaysInCalendar * TimeSpan::kTicksPerDay) throw std::out_of_range("Date out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!Exists(year, month, day, hour, minute, second) || !Within(millisecond, 0, 999)) {
    throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  m_ticks = (date.time_since_epoch().count() + kDaysToUnixEpoch) * TimeSpan::kTicksPerDay +
            TimeSpan(hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::UnixEpoch() { return DateTime(kDaysToUnixEpoch * TimeSpan::kTicksPerDay); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }

int DateTime::DaysInMonth(int year, int month) {
  if (!IsMonth(year, month)) throw std::out_of_range(fmt::format("No such month: {}-{}", year, month));
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto fields = SplitAny(text, "-/ T:.", EmptyPieces::Drop);
  // Three fields are a date, five to seven add a time. Four would be an hour without minutes,
  // which is refused.
  if (fields.size() < 3 || fields.size() == 4 || fields.size() > 7) return std::nullopt;
  int numbers[7] = {};
  for (size_t i = 0; i < fields.size(); ++i) {
    const bool isFraction = i == 6;
    // The fraction is brought to exactly three digits: "5" means 500 ms, and "1234567" is cut to
    // 123.
    const auto number = ParseInt(isFraction ? PadRight(fields[i], 3, '0').substr(0, 3) : fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  const auto [year, month, day, hour, minute, second, millisecond] = numbers;
  // Checked here so that an impossible date gives nullopt; the constructor would throw.
  if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, millisecond);
}

int64_t DateTime::UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }
int64_t DateTime::UnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }

int DateTime::Year() const { return static_cast<int>(Calendar(m_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(m_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(m_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Both count from Sunday as 0, so the order of Weekday must stay.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(Calendar(m_ticks)).c_encoding()); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from zero so that years carry over: December 2024 plus one is 2024 * 12 + 12 =
  // 24300, which is year 2025, month 1. January 31 plus one month in 2024 becomes February 29.
  const int total = Year() * 12 + Month() - 1 + months;
  const int year = total / 12;
  const int month = total % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // Takes one run of equal characters at a time: "HH:mm" is split into "HH", ":" and "mm".
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    text += Field(*this, pattern[0], run);
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace kelm
