/*
 * Drives GameTimer frame by frame with Advance and compares how many calls each frame brought. It
 * covers repeating timers from CreateTimer, one-off calls from AddCallBack, and the ways either
 * ends: freed, deleted, run, or gone with the owner.
 */
#include "core/time/GameTimer.h"

#include "tests/support/Errors.h"
#include "tests/support/HeapUse.h"

namespace kelm {
namespace {

class GameTimerTest : public testing::Test {
 protected:
  // How many calls were counted in each of the next frames, as digits.
  std::string Run(int frames, float seconds = 0.25f) {
    std::string pattern;
    for (int i = 0; i < frames; ++i) {
      timers.Advance(seconds);
      // The counter starts again from 0, so a digit holds one frame's calls; ten or more would
      // take two digits.
      pattern += std::to_string(std::exchange(calls, 0));
    }
    return pattern;
  }

  GameTimer& timers = GameTimer::Inst();
  int calls = 0;
  GameTimerCallBack count = [this] { ++calls; };
};

TEST_F(GameTimerTest, ATimerFiresAfterItsDelayAndThenByItsInterval) {
  Ref<TimeUnit> timer = timers.CreateTimer(count, 0.5f, 1);
  EXPECT_EQ(Run(9), "010010001");
  EXPECT_EQ(Run(1, 3), "1");  // No burst after a long frame.
  timer->Pause();
  EXPECT_EQ(Run(2), "00");
  // Restarts the paused timer with a whole interval ahead: four frames of 0.25 make the 1 second.
  timer->Interval();
  EXPECT_EQ(Run(4), "0001");
  timer->Immediate();
  EXPECT_EQ(Run(2), "10");

  const Ref<TimeUnit> copy = timer;
  timers.FreeTimer(timer);
  timers.CreateTimer(count, 0, 0);
  EXPECT_FALSE(copy);
  // With neither delay nor interval the first frame brings two calls, the later ones one.
  EXPECT_EQ(Run(3), "211");
}

TEST_F(GameTimerTest, SecondsGatherIntoTicksButFramesAreCountedOneByOne) {
  // A float waits in seconds, an int in frames. Seconds move in ticks of 0.02, so frames of 0.008
  // reach one at the third. An int of 2 lets two frames pass and runs in the third.
  timers.AddCallBack(count, 0.0f);
  EXPECT_EQ(Run(2, 0.02f), "10") << "a frame of exactly one tick ticks";
  timers.AddCallBack(count, 0.0f);
  EXPECT_EQ(Run(4, 0.008f), "0010");
  timers.AddCallBack(count, 2);
  // DelCallBack does not find a call that waits by frames.
  EXPECT_FALSE(timers.DelCallBack(count));
  EXPECT_EQ(Run(4, 0.001f), "0010");
}

TEST_F(GameTimerTest, ACallbackMayReplaceItsOwnTimer) {
  Ref<TimeUnit> timer;
  const auto replace = [&] {
    ++calls;
    // Frees the very timer whose callback is running, so the callback must stay usable until it
    // returns.
    timers.FreeTimer(timer);
    timer = timers.CreateTimer(count, 0.5f, 10);
  };
  timer = timers.CreateTimer(replace, 0, 0);
  EXPECT_EQ(Run(4), "1010");
}

TEST_F(GameTimerTest, DelCallBackTakesOneEntryEvenOutOfTheBatchBeingFired) {
  timers.AddCallBack([&] { EXPECT_TRUE(timers.DelCallBack(count)); }, 0.1f);
  timers.AddCallBack([] { Fail("slip"); }, 0.1f);
  timers.AddCallBack(count, 0.1f);
  timers.AddCallBack(count, 0.1f);
  timers.AddCallBack([&] { timers.AddCallBack(count, 0.0f); }, 0.1f);
  // One count was deleted and the other ran, despite the fault before it; the call added while
  // firing waits for the next frame.
  EXPECT_EQ(Run(3), "110");
  EXPECT_TRUE(Logged("slip"));
}

TEST_F(GameTimerTest, WhatBelongsToAnObjectEndsWithIt) {
  auto owner = std::make_unique<Object>();
  const Ref<TimeUnit> timer = timers.CreateTimer({owner.get(), [&] { ++calls; }}, 0, 0);
  timers.AddCallBack({owner.get(), [&] { ++calls; }}, 0.1f);
  timers.AddCallBack(count, 3);
  EXPECT_EQ(timers.PendingCount(), 3);
  owner.reset();
  EXPECT_EQ(timers.PendingCount(), 1);  // What waits for a destroyed object is no longer counted.
  EXPECT_EQ(Run(2), "00");
  EXPECT_FALSE(timer);
  EXPECT_EQ(Run(3), "010");
  EXPECT_EQ(timers.PendingCount(), 0);
}

// What has run or been freed leaves nothing behind, however many calls a long session makes.
TEST_F(GameTimerTest, WhatHasRunOrBeenFreedLeavesNoMemoryBehind) {
  const auto round = [&] {
    for (int frame = 0; frame < 40; ++frame) {
      for (int i = 0; i < 500; ++i) {
        timers.AddCallBack(count, 0.0f);
        timers.AddCallBack(count, 0);
        Ref<TimeUnit> timer = timers.CreateTimer(count, 0, 0);
        timers.FreeTimer(timer);
      }
      timers.Advance(0.02f);
    }
  };
  round();  // The lists and the pool take their size once.
  const int64_t bytes = BytesInUse();
  round();
  // A round makes 20,000 passes, so even four bytes left by each would come to 80,000, over the
  // 65,536 allowed.
  EXPECT_LT(BytesInUse(), bytes + 64 * 1024);
  EXPECT_EQ(calls, 2 * 2 * 40 * 500);
  EXPECT_EQ(timers.PendingCount(), 0);
}

}  // namespace
}  // namespace kelm
