/*
 * Checks date arithmetic, text and parsing around a leap day; impossible dates throw from
 * constructors and arithmetic, while Parse returns an empty result.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(DateTimeTest, AgreesWithTheCalendar) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  const DateTime time = DateTime::FromUnixSeconds(1'582'981'509).AddMilliseconds(42);
  EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff, h"), "2020-02-29 13:05:09.042, 1");
  EXPECT_EQ(time.DayOfWeek(), Weekday::Saturday);
  EXPECT_EQ(time.DayOfYear(), 60);
  // 29 February has no match in 2019, so the day is clamped to the 28th.
  EXPECT_EQ(time.AddMonths(-12).Date(), DateTime(2019, 2, 28));
  // The 28th's midnight lies 1 day and 13:05:09.042 before time, hence the minus.
  EXPECT_EQ((DateTime(2020, 2, 28) - time).ToString(), "-1.13:05:09.0420000");
  EXPECT_EQ(DateTime::Parse("2020/2/29 13:05:09.042"), time);
}

TEST(DateTimeTest, RefusesWhatDoesNotExist) {
  EXPECT_THROW(DateTime(2021, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
  for (const char* text : {"", "2020-13-01", "2020-01-01 24:00", "2020-01-xx"}) EXPECT_FALSE(DateTime::Parse(text));
}

}  // namespace
}  // namespace kelm
