#include "config/lookups/RefreshTime.h"

#include "config/tables/Constant.h"
#include "core/time/ServerClock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

// Entries refresh at five in the morning on the server's clock, in a zone two hours east.
TEST(RefreshTime, ARefreshIsDueOnceTheLatestRefreshHourHasPassedSinceTheLastOne) {
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = 130100143, .constantdata = 5});
  SimulateEngine();
  ServerClock::zoneSecs = 2 * 3600;
  const auto wall = [](int day, int hour, int minute) { return DateTime(2024, 3, day, hour, minute); };
  const auto unix = [](DateTime onTheWall) {
    return static_cast<uint32_t>(onTheWall.UnixSeconds() - ServerClock::zoneSecs);
  };
  const auto setNow = [&](DateTime onTheWall) {
    ServerClock::Synchronize(static_cast<double>(unix(onTheWall)) * 1000);
  };
  struct Case {
    DateTime now, last;
    bool due;
  };
  const Case cases[] = {
      {wall(10, 4, 59), wall(10, 0, 30), false},  // after midnight, before the hour: yesterday's refresh counts
      {wall(10, 4, 59), wall(9, 4, 59), true},    // last refreshed before yesterday's hour
      {wall(10, 5, 0), wall(10, 0, 30), true},    // the hour has come
      {wall(10, 5, 0), wall(10, 5, 0), false},    // refreshed at that very moment
      {wall(10, 23, 0), wall(10, 6, 0), false},   // later the same day
      {wall(11, 0, 10), wall(10, 6, 0), false},   // across midnight, still before the hour
      {wall(11, 5, 1), wall(10, 6, 0), true},     // and past it
      {wall(12, 3, 0), wall(10, 6, 0), true},     // a day skipped
  };
  for (const Case& c : cases) {
    setNow(c.now);
    EXPECT_EQ(Utility::IsNewRefreshTime(unix(c.last)), c.due) << c.now.ToString() << " after " << c.last.ToString();
  }
  EXPECT_TRUE(Utility::IsNewRefreshTime(0));
}

}  // namespace
}  // namespace kelm
