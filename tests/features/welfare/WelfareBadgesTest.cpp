// The main screen's welfare badges: the Gifts and Events lights, the Events button that comes and goes with the
// running events on a check once a minute, and the first top-up's button.
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/welfare/UIWelfaremallBtnMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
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
    grid->AddComponent<UIGrid>()->hideInactive = true;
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

// Each entry's button starts hidden and asks; shown, it lights while the server has said a gift is ready, and the
// buttons after it in the grid close up when it hides.
TEST_F(WelfareBadges, EachEntrysButtonShowsWhileAGiftWaitsAndLightsOnTheServersWord) {
  WelfareData& welfare = WelfareData::Instance();
  const auto check = [this]<class Badge>(bool& ready, const Ref<Badge>& registered, ClientToServerCmd request) {
    server.ForgetRequests();
    ready = false;
    const auto badge = Button<Badge>(true);
    const Ref<Node> next = Node::Create("Next", grid);
    grid->GetComponent<UIGrid>()->Reposition();
    EXPECT_FALSE(badge->IsActiveSelf()) << "hidden until the server answers";
    EXPECT_EQ(server.Unexpected(request), 1);
    EXPECT_EQ(registered, badge);
    const float first = next->LocalPosition().x;
    badge->InitView(true);
    EXPECT_TRUE(badge->isopen);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_NE(next->LocalPosition().x, first) << "the shown button takes its place";
    EXPECT_FALSE(Lit(*badge));
    ready = true;
    badge->Notify();
    EXPECT_TRUE(Lit(*badge));
    badge->InitView(true);
    EXPECT_TRUE(Lit(*badge)) << "shown again, still lit";
    badge->InitView(false);
    EXPECT_FALSE(badge->isopen);
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_FALSE(Lit(*badge));
    EXPECT_FLOAT_EQ(next->LocalPosition().x, first);
  };
  {
    SCOPED_TRACE("first top-up");
    check(welfare.FirstRechargeNotify, welfare.FirstRechargeNotification,
          ProtoBuf::PlayerGetFirstRechargeGiftInfoReq::kRequest);
  }
  {
    SCOPED_TRACE("today's gift");
    check(welfare.TodayLimitNotify, welfare.TodayLimitNotification, ProtoBuf::PlayerGetTodayLimitGiftInfoReq::kRequest);
  }
}

TEST_F(WelfareBadges, TheEventsLightFollowsTheEventPagesPoints) {
  Events(true);
  UnlockEvents();
  RunSeconds(61);
  WelfareData& welfare = WelfareData::Instance();
  ASSERT_TRUE(player.Find("Entries/Events"));
  const auto light = player.Find("Entries/Events")->GetComponentInChildren<PathMove>(Inactive::Include);
  welfare.OperatePointDict.Set(kWheel, true);
  welfare.ReFreshNotify(NotifyType::Welfare);
  EXPECT_FALSE(light->IsActiveSelf()) << "news of the gifts is not the events'";
  welfare.ReFreshNotify(NotifyType::Operate);
  EXPECT_TRUE(light->IsActiveSelf());
  welfare.OperatePointDict.Set(kWheel, false);
  welfare.ReFreshNotify(NotifyType::Operate);
  EXPECT_FALSE(light->IsActiveSelf());
}

// The welfare mall's entry shows while the band of the player's level has stock left, and hides once it is sold out.
TEST_F(WelfareBadges, TheWelfareMallEntryShowsWhileItsBandHasStock) {
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Sees("Sale"));
  EXPECT_TRUE(UIWelfaremallBtnMgr::Inst().isBtnShow);
  for (const auto& offer : UIMallMgr::Inst().GetCurWelfaremallList()) offer->amount = 0;
  const auto news = New<UIMallMgr::MallRetnObj>();
  news->m_Type = UIMallMgr::MallRetnType::refreshByMallType;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, news);
  player.Settle();
  EXPECT_FALSE(player.Sees("Sale"));
  EXPECT_FALSE(UIWelfaremallBtnMgr::Inst().isBtnShow);
}

}  // namespace
}  // namespace kelm
