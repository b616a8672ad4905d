// The main screen's welfare badges: the Gifts and Events lights, the Events button that comes and goes with the
// running events on a check once a minute, and the first top-up's button.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "features/welfare/EntryNotifications.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/UIOperateNotification.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Combat.h"
#include "protocol/Welfare.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {
namespace {

constexpr uint32_t kWheel = 690101001;
constexpr int kOnline = 690102003;

class WelfareBadges : public InWorld {
 protected:
  void Events(bool running) {
    ProtoBuf::PushOperateActTimeLists times;
    times.set_all(true);
    if (running) times.time_list().Emplace().set_act_id(kWheel);
    server.Push(times);
    player.Settle();
  }

  void UnlockEvents() {
    OpenFunction(640134002);
    player.Settle();
  }

  // A button in a grid, with its light, and the badge on it.
  template <class Badge>
  Ref<Badge> Button(bool shown) {
    grid = Node::Create("Grid");
    grid->AddComponent<UIGrid>();
    const Ref<Node> button = Node::Create("Button", grid);
    Node::Create("Light", button)->AddComponent<PathMove>();
    const Ref<Badge> badge = button->AddComponent<Badge>();
    if (!shown) button->SetActive(false);
    return badge;
  }

  bool Lit(const Component& badge) {
    return badge.GetNode()->GetComponentInChildren<PathMove>(Inactive::Include)->IsActiveSelf();
  }

  Ref<Node> grid;
};

TEST_F(WelfareBadges, TheGiftsLightFollowsTheWelfarePagesRewards) {
  WelfareData& welfare = WelfareData::Instance();
  const auto light = player.Find("Welfare")->GetComponentInChildren<PathMove>(Inactive::Include);
  welfare.WelfarePointDict.Set(kOnline, true);
  welfare.ReFreshNotify(NotifyType::Welfare);
  EXPECT_TRUE(light->IsActiveSelf());
  for (const int page : welfare.WelfarePointDict.Keys()) welfare.WelfarePointDict.Set(page, false);
  welfare.ReFreshNotify(NotifyType::Operate);
  EXPECT_TRUE(light->IsActiveSelf()) << "news of the events is not the gifts'";
  welfare.ReFreshNotify(NotifyType::Welfare);
  EXPECT_FALSE(light->IsActiveSelf());
}

// Waiting for an event, the badge shows the button at the first minute's check after one has begun, and then checks
// no more: an event that ends does not hide it.
TEST_F(WelfareBadges, TheEventsButtonShowsAtTheMinutesCheckAfterAnEventBeginsAndThenStopsLooking) {
  Events(false);
  UnlockEvents();
  const auto badge = Button<UIOperateNotification>(false);
  Events(true);
  RunSeconds(30);
  EXPECT_FALSE(badge->IsActiveSelf());
  RunSeconds(31);
  EXPECT_TRUE(badge->IsActiveSelf());
  Events(false);
  RunSeconds(130);
  EXPECT_TRUE(badge->IsActiveSelf());
}

TEST_F(WelfareBadges, TheEventsButtonHidesAtTheMinutesCheckAfterTheLastEventEnds) {
  Events(true);
  UnlockEvents();
  const auto badge = Button<UIOperateNotification>(true);
  RunSeconds(61);
  EXPECT_TRUE(badge->IsActiveSelf()) << "the events still run";
  Events(false);
  RunSeconds(60);
  EXPECT_FALSE(badge->IsActiveSelf());
  Events(true);
  RunSeconds(130);
  EXPECT_FALSE(badge->IsActiveSelf());
}

// The first top-up's button starts hidden and asks; shown, it lights while the server has said a gift is ready.
TEST_F(WelfareBadges, TheFirstTopUpsButtonShowsWhileAGiftWaitsAndLightsOnTheServersWord) {
  server.ForgetRequests();
  WelfareData& welfare = WelfareData::Instance();
  welfare.FirstRechargeNotify = false;
  const auto badge = Button<UIFirstRechargeNotification>(true);
  EXPECT_FALSE(badge->IsActiveSelf()) << "hidden until the server answers";
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetFirstRechargeGiftInfoReq>(), 1);
  EXPECT_EQ(welfare.FirstRechargeNotification, badge);
  badge->InitView(true);
  EXPECT_TRUE(badge->isopen);
  EXPECT_TRUE(badge->IsActiveSelf());
  EXPECT_FALSE(Lit(*badge));
  welfare.FirstRechargeNotify = true;
  badge->Notify();
  EXPECT_TRUE(Lit(*badge));
  badge->InitView(false);
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_FALSE(Lit(*badge));
}

}  // namespace
}  // namespace kelm
