// The gathering's timer on the simulated clock: its three moments, its bar, its quarters and a cut-short run.
#include <gmock/gmock.h>

#include <string>

#include "base/List.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "features/lifeskills/CollectTimer.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Builds a timer and its bar on one node, and has the three callbacks write their names into
// calls, so a test checks both the order of the moments and how often they come.
class CollectTimerRun : public EngineTest {
 protected:
  CollectTimerRun() {
    const Ref<Node> node = Node::Create("Bar");
    bar = node->AddComponent<sp2dFilledSprite>();
    bar->SetFillAmount(0);
    timer = node->AddComponent<CollectTimer>();
    timer->SetFillSprite(bar);
    timer->SetFillSprite(nullptr);  // keeps the bar
    timer->actionStart = [this] { calls.Add("start"); };
    timer->actionDown = [this] { calls.Add("down"); };
    timer->actionEnd = [this] { calls.Add("end"); };
  }

  Ref<sp2dFilledSprite> bar;
  Ref<CollectTimer> timer;
  List<std::string> calls;
};

TEST_F(CollectTimerRun, EachMomentComesOnceInTimeAndTheBarEmptiesAtTheEnd) {
  // Of the 2 s run, "down" is due at 0.5 s and "start" at 1.5 s, so "down" comes first in spite of
  // the names.
  timer->SetDurationTime(2);
  timer->actionTime = 1.5f;
  timer->showTimeDown = 0.5f;
  timer->SetWorking(true);
  EXPECT_TRUE(timer->GetWorking());

  RunSeconds(1);
  EXPECT_THAT(calls, ElementsAre("down"));
  EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.05f);
  // Quarters count from 0: 1 s of 2 is half the run, which is quarter 2.
  EXPECT_EQ(timer->GetCurrentTimeRidio(), 2);
  RunSeconds(0.6f);
  EXPECT_THAT(calls, ElementsAre("down", "start"));
  RunSeconds(0.3f);
  EXPECT_EQ(timer->GetCurrentTimeRidio(), 3) << "1.9 s of 2 is in the last quarter";
  EXPECT_THAT(calls, ElementsAre("down", "start"));

  RunSeconds(0.3f);
  EXPECT_THAT(calls, ElementsAre("down", "start", "end"));
  EXPECT_FALSE(timer->GetWorking());
  EXPECT_EQ(bar->FillAmount(), 0);
  RunSeconds(3);
  EXPECT_EQ(calls.Count(), 3) << "nothing is called twice in a run";

  // A new start arms every moment again.
  calls.Clear();
  timer->SetWorking(true);
  RunSeconds(2.2f);
  EXPECT_THAT(calls, ElementsAre("down", "start", "end"));
}

// Each moment comes on the very frame whose time reaches it.
TEST_F(CollectTimerRun, AMomentComesOnTheFrameThatReachesIt) {
  // Adds the step frame by frame, as a running clock would. A product of frames and step can round
  // differently in the last bits and put a moment one frame off.
  const auto after = [](int frames) {
    float time = 0;
    for (int i = 0; i < frames; ++i) time += Clock::DeltaTime();
    return time;
  };
  RunFrames();
  calls.Clear();
  timer->SetDurationTime(after(30));
  timer->actionTime = after(15);
  timer->showTimeDown = after(20);
  timer->SetWorking(true);
  RunFrames(15);
  EXPECT_THAT(calls, ElementsAre("start"));
  RunFrames(5);
  EXPECT_THAT(calls, ElementsAre("start", "down"));
  RunFrames(10);
  EXPECT_THAT(calls, ElementsAre("start", "down", "end"));
}

TEST_F(CollectTimerRun, ACutShortRunEndsAtOnceAndRewinds) {
  // The cut at 2 s comes before "start" at 3.375 s, and "down" at 10 s lies beyond the run, so
  // "end" is the one call to expect.
  timer->SetDurationTime(4.5f);
  timer->actionTime = 4.5f * 0.75f;
  timer->showTimeDown = 10;
  timer->SetWorking(true);
  RunSeconds(2);
  // 2 s of 4.5 fill about 0.44 of the bar, so the later 0 proves a rewind.
  ASSERT_GT(bar->FillAmount(), 0.3f);
  timer->Interupt();
  EXPECT_THAT(calls, ElementsAre("end"));
  EXPECT_FALSE(timer->GetWorking());
  EXPECT_EQ(timer->GetCurrentTimeRidio(), 0);
  RunFrames(2);
  EXPECT_EQ(bar->FillAmount(), 0);
  RunSeconds(5);
  EXPECT_THAT(calls, ElementsAre("end")) << "a stopped timer stands still";
}

// No duration is set here, so a start must neither divide by it nor leave the timer working.
TEST_F(CollectTimerRun, ATimerWithoutADurationCountsNoQuarters) {
  timer->SetWorking(true);
  RunFrames(3);
  EXPECT_EQ(timer->GetCurrentTimeRidio(), 0);
  EXPECT_EQ(bar->FillAmount(), 0);
  EXPECT_FALSE(timer->GetWorking());
}

}  // namespace
}  // namespace kelm
