#include "resources/Background.h"

#include <future>
#include <stdexcept>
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

// The program's end waits for work on threads of its own, however it ends, and is not kept waiting by work whose
// result was taken.
TEST_F(BackgroundWork, TheEndWaitsForWorkStillRunning) {
  BackgroundThreads::onSimulatedClock = true;
  std::promise<void> release;
  Background<int> held(true, [go = release.get_future().share()] {
    go.wait();
    return 1;
  });
  Background<int> failing(true, []() -> int { throw std::runtime_error("unreadable"); });
  EXPECT_THROW(failing.Take(), std::runtime_error);
  EXPECT_FALSE(BackgroundThreads::AwaitAll(std::chrono::milliseconds(50))) << "the held work still runs";
  release.set_value();
  EXPECT_TRUE(BackgroundThreads::AwaitAll(std::chrono::seconds(10)));
  EXPECT_EQ(held.Take(), 1);
  Background<int> inPlace(false, [] { return 2; });
  EXPECT_TRUE(BackgroundThreads::AwaitAll(std::chrono::seconds(0))) << "work done in place is no thread's";
}

}  // namespace
}  // namespace kelm
