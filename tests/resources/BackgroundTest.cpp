#include "resources/Background.h"

#include <thread>

#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

class BackgroundWork : public EngineTest {
 protected:
  ~BackgroundWork() override { BackgroundThreads::onSimulatedClock = false; }

  // Whether the work ran on a thread other than the one that took its result.
  static bool RanElsewhere(bool threaded) {
    Background<std::thread::id> work(threaded, [] { return std::this_thread::get_id(); });
    EXPECT_TRUE(work.IsDone()) << "on a simulated clock the result is ready at once";
    return work.Take() != std::this_thread::get_id();
  }
};

TEST_F(BackgroundWork, OnASimulatedClockKeepsItsThreadOnlyWhenAsked) {
  EXPECT_FALSE(RanElsewhere(true));
  EXPECT_FALSE(RanElsewhere(false));
  BackgroundThreads::onSimulatedClock = true;
  EXPECT_TRUE(RanElsewhere(true));
  EXPECT_FALSE(RanElsewhere(false)) << "work that asks for no thread is done in place";
}

}  // namespace
}  // namespace kelm
