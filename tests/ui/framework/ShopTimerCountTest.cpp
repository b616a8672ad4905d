#include <gmock/gmock.h>

#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "tests/support/InWorld.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

class ShopCountdown : public InWorld {
 protected:
  // A countdown on a label of its own, under a node that may be hidden.
  Ref<ShopTimerCount> Countdown(bool shown = true) {
    holder = Node::Create("Holder");
    holder->SetActive(shown);
    const Ref<Node> node = Node::Create("Countdown", holder);
    label = node->AddComponent<sp2dUILabel>();
    const Ref<ShopTimerCount> countdown = node->AddComponent<ShopTimerCount>();
    countdown->timeText = label;
    return countdown;
  }
  static DateTime In(int64_t seconds) { return GameData::Inst().CurDateTime() + TimeSpan::FromSeconds(seconds); }

  Ref<Node> holder;
  Ref<sp2dUILabel> label;
};

TEST_F(ShopCountdown, ShowsDaysHoursOrMinutesAndCallsBackOnceAtTheEnd) {
  struct Case {
    int64_t seconds;
    const char* shown;
  };
  // A day or more takes the common text 2, "xxxd xxxh xxxm", with two digits for the hours and minutes.
  for (const Case& c :
       {Case{86400 + 2 * 3600 + 3 * 60, "1d 02h 03m"}, Case{59 * 60 + 59, "59:59"}, Case{3 * 3600 + 7, "03:00:07"},
        Case{3600 + 5 * 60 + 9, "01:05:09"}, Case{3600, "01:00:00"}, Case{-30, "00:00"}}) {
    Countdown()->Init(In(c.seconds), nullptr);
    EXPECT_EQ(label->GetText(), c.shown) << c.seconds;
  }

  int called = 0;
  const Ref<ShopTimerCount> past = Countdown();
  past->Init(In(-5), [&called] { ++called; });
  EXPECT_EQ(called, 0);  // not inside Init, at the first tick
  RunSeconds(1.2f);
  EXPECT_EQ(called, 1);
  RunSeconds(3);
  EXPECT_EQ(called, 1);
  // Not a second early.
  int ended = 0;
  Countdown()->Init(In(3), [&ended] { ++ended; });
  RunSeconds(2.2f);
  EXPECT_EQ(ended, 0);
  RunSeconds(1.2f);
  EXPECT_EQ(ended, 1);

  // Counting down to a whole Unix second, as the camp window does, from part of the way into this one.
  const Ref<ShopTimerCount> unix = Countdown();
  unix->Init(static_cast<uint32_t>(ServerClock::CurTime() + 66), [&called] { ++called; });
  EXPECT_EQ(label->GetText(), "01:05");
  RunSeconds(2);
  EXPECT_EQ(label->GetText(), "01:03");
}

TEST_F(ShopCountdown, WritesNothingWhileHiddenAndGoesWithItsLabel) {
  const Ref<ShopTimerCount> hidden = Countdown(false);
  hidden->Init(In(90), nullptr);
  EXPECT_EQ(label->GetText(), "");
  holder->SetActive(true);
  EXPECT_EQ(label->GetText(), "01:30");

  const Ref<Node> node = hidden->GetNode();
  label->DestroyComponent();
  RunSeconds(1.5f);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace kelm
