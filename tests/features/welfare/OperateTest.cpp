// The events window and its pages, and the purchase window, against the sandbox: the tabs and what each asks for, the
// wheel's spins, the top-up, ranking, exchange and gift pages, the month card and the packages. The tests' clock starts
// on 2024-05-15 at noon.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/TurntablePanel.h"
#include "features/welfare/windows/UIOperate.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kWheel = 690101001;
constexpr int kMonthCard = 690101010;
constexpr int kSingle = 690101007;
constexpr int kTotal = 690101008;
constexpr int kRounds = 690101002;
constexpr int kPower = 690101003;
constexpr int kLevel = 690101004;
constexpr int kDrops = 690101005;
constexpr int kExchange = 690101006;
constexpr int kStreak = 690101009;
constexpr int kToday = 690101011;
constexpr int kWeekly = 690101012;
constexpr int kBand = 690101013;
constexpr int kRanking = 690101021;

class Operate : public InWorld {
 protected:
  Operate() {
    FunctionUnlockNotify open;
    open.mutable_data().set_functionId(640134002);
    open.mutable_data().set_isUnlock(true);
    server.Push(open);
    SetDiamonds(1000);
    server.ForgetRequests();
  }

  void SetDiamonds(uint32_t diamonds) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, diamonds);
    server.Settle();
    player.Settle();
  }
  uint64_t Diamonds() { return GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND); }

  void OpenEvents() {
    player.Tap("Events");
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Operate));
  }
  void Choose(int page) {
    player.Tap("item" + std::to_string(page));
    server.Settle();
    player.Settle();
  }
  Ref<UIOperate> Events() { return player.Window<UIOperate>(WinID::Operate); }
  bool Shown(std::string_view name) { return static_cast<bool>(player.Find(name)); }
  // A part of the events window, shown or not.
  Ref<Node> Part(std::string_view name) { return Events()->GetNode()->FindInTree(name); }
  std::string Text(std::string_view path) {
    const auto node = player.Find(path);
    const auto label = node ? node->GetComponent<sp2dUILabel>() : nullptr;
    return label ? label->GetText() : std::string();
  }

  WelfareData& welfare = WelfareData::Instance();
};

TEST_F(Operate, EventsOpensOnTheFirstTabAndEveryPageShows) {
  OpenEvents();
  EXPECT_EQ(Events()->CurrentId(), kWheel);
  EXPECT_TRUE(Shown("Turntable"));
  player.Shot("operate/wheel");
  for (const int page : {kMonthCard, kSingle, kTotal, kRounds, kPower, kLevel, kDrops, kExchange, kStreak, kToday,
                         kWeekly, kBand, kRanking}) {
    Choose(page);
    player.Shot("operate/page-" + std::to_string(page));
  }
}

// --- The tabs.

TEST_F(Operate, EachTabAsksForItsOwnPageAndTheRankingsAndDropsShowAtOnce) {
  OpenEvents();
  const std::pair<int, ClientToServerCmd> asking[] = {{kMonthCard, ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK},
                                                      {kSingle, ProtoBuf::PlayerGetSinglePenRechargeReq::kRequest},
                                                      {kTotal, ProtoBuf::PlayerGetAccumulationRechargeReq::kRequest},
                                                      {kRounds, ProtoBuf::PlayerGetRepeatCostInfoReq::kRequest},
                                                      {kExchange, ProtoBuf::PlayerGetSpecialExchangeInfoReq::kRequest},
                                                      {kStreak, ProtoBuf::PlayerGetContinueRechargeReq::kRequest},
                                                      {kToday, ProtoBuf::PlayerGetEveryDayRechargeInfoReq::kRequest},
                                                      {kWeekly, ProtoBuf::PlayerGetSuperValueGiftInfoReq::kRequest},
                                                      {kBand, ProtoBuf::PlayerGetLimitRechargeGiftInfoReq::kRequest},
                                                      {kRanking, ProtoBuf::PlayerGetRankRechargeReq::kRequest},
                                                      {kWheel, ProtoBuf::OperateGetLucklyTurnInfoReq::kRequest}};
  for (const auto& [page, request] : asking) {
    SCOPED_TRACE(page);
    server.ForgetRequests();
    Choose(page);
    EXPECT_EQ(server.Unexpected(request), 1);
    EXPECT_EQ(Events()->CurrentId(), page);
  }
  // The shown tab again asks nothing; the rankings and the drops need no answer.
  server.ForgetRequests();
  Choose(kWheel);
  for (const auto& [page, name] : {std::pair{kPower, "PowerRank"}, {kLevel, "LevelRank"}, {kDrops, "SpecialDrop"}}) {
    Choose(page);
    EXPECT_TRUE(Shown(name)) << name;
  }
  EXPECT_THAT(server.UnexpectedNames(), HasSubstr("nothing"));
}

// An answer that comes after the player has moved on is kept, and does not put its panel over the chosen one.
TEST_F(Operate, AnAnswerForATabLeftBehindDoesNotShowItsPanel) {
  OpenEvents();
  server.Mute<ProtoBuf::PlayerGetRankRechargeReq>();
  Choose(kRanking);
  Choose(kPower);
  server.Push(ProtoBuf::PlayerGetRankRechargeRsp());
  player.Settle();
  EXPECT_TRUE(Shown("PowerRank"));
  EXPECT_FALSE(Shown("RechargeRank"));
  EXPECT_TRUE(welfare.RechargeRankData);
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  EXPECT_FALSE(Shown("MonthCard"));
}

TEST_F(Operate, ClosingLeavesTheLastPagesPointOffAndTheNextOpeningStartsAtTheFirstTab) {
  welfare.JumpOperate(WelfareData::OperateType::MONTHCARD);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  EXPECT_EQ(Events()->CurrentId(), kMonthCard);
  welfare.OperatePointDict.Set(kMonthCard, true);  // the server marks the page again while it is shown
  player.Close(WinID::Operate);
  EXPECT_FALSE(welfare.OperatePointDict[kMonthCard]);
  EXPECT_FALSE(welfare.PurchaseReFresh) << "a closed window holds no refresh";
  OpenEvents();
  EXPECT_EQ(Events()->CurrentId(), kWheel);
}

TEST_F(Operate, AReconnectionAsksAgainOnlyForTheGiftsTheMonthCardAndTheRanking) {
  OpenEvents();
  const ClientToServerCmd again[] = {
      ProtoBuf::PlayerGetSuperValueGiftInfoReq::kRequest, ProtoBuf::PlayerGetLimitRechargeGiftInfoReq::kRequest,
      ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK,          ProtoBuf::PlayerGetRankRechargeReq::kRequest,
      ProtoBuf::OperateGetLucklyTurnInfoReq::kRequest,    ProtoBuf::PlayerGetSinglePenRechargeReq::kRequest};
  const std::pair<int, int> pages[] = {{kWheel, -1}, {kSingle, -1},   {kWeekly, 0},
                                       {kBand, 1},   {kMonthCard, 2}, {kRanking, 3}};
  for (const auto& [page, asked] : pages) {
    SCOPED_TRACE(page);
    Choose(page);
    server.ForgetRequests();
    GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
    server.Settle();
    for (int i = 0; i < static_cast<int>(std::size(again)); ++i) {
      EXPECT_EQ(server.Unexpected(again[i]), i == asked ? 1 : 0) << i;
    }
  }
}

// --- The wheel.

TEST(TurntableGoal, ThePointerGoesAtLeastFiveSlotsAndALapMoreWhenItsGoalIsNearOrBehind) {
  struct Case {
    int current, slot, steps;
  };
  for (const Case& c : {Case{3, 8, 5}, Case{3, 7, 18}, Case{3, 3, 14}, Case{10, 2, 6}, Case{0, 13, 13}}) {
    EXPECT_EQ(TurntablePanel::EndIndexOf(c.current, c.slot, 14) - c.current, c.steps) << c.current << " to " << c.slot;
  }
}

class Wheel : public Operate {
 protected:
  void SetUp() override {
    OpenEvents();
    panel = Part("Turntable")->GetComponent<TurntablePanel>();
    ASSERT_TRUE(panel);
  }
  void TearDown() override { TurntablePanel::noAni = false; }

  std::vector<int> ShownResults(std::string_view parent) {
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
      const auto slot = player.Find(std::string(parent) + std::to_string(i));
      if (slot && slot->IsActiveInHierarchy()) shown.push_back(i);
    }
    return shown;
  }

  Ref<TurntablePanel> panel;
};

TEST_F(Wheel, ASingleSpinRunsBlinksPaysAndOffersAnother) {
  EXPECT_EQ(Text("SpinsToGo"), "5");
  player.Tap("SpinOnce");
  EXPECT_FALSE(server.Expect<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>().is_five());
  server.Settle();
  player.Settle();
  ASSERT_TRUE(welfare.TurntableData);
  const int goal = static_cast<int>(welfare.TurntableData->grid_pos()[0]);
  EXPECT_TRUE(panel->Animating());
  EXPECT_TRUE(Shown("Block")) << "no second press while it runs";
  RunSeconds(0.1f);
  EXPECT_TRUE(panel->Animating());
  RunSeconds(3);
  EXPECT_FALSE(panel->Animating());
  EXPECT_EQ(panel->CurrentSlot(), goal);
  EXPECT_EQ(Diamonds(), 980u);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(2)) << "one spin's prize is the middle one";
  EXPECT_TRUE(Shown("AgainOnce"));
  EXPECT_FALSE(Shown("AgainFive"));
  EXPECT_FALSE(Shown("Block"));
  EXPECT_EQ(Text("SpinsToGo"), "4");
  player.Shot("operate/wheel-won");

  // Again from the dialog: the next run starts where the pointer stopped.
  server.ForgetRequests();
  player.Tap("AgainOnce");
  server.Settle();
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(panel->Animating());
  RunSeconds(3);
  EXPECT_EQ(Diamonds(), 960u);
}

TEST_F(Wheel, FiveSpinsRunFiveTimesFillTheResultsAndOpenTheDialogASecondAfterTheLast) {
  player.Tap("SpinFive");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("Results"));
  RunSeconds(1.5f);
  int shown = 0;
  for (const auto& slot : Part("Results")->Children()) shown += slot->IsActiveInHierarchy() ? 1 : 0;
  EXPECT_GE(shown, 1) << "each result shows as its spin ends";
  for (int i = 0; i < 40 && panel->Animating(); ++i) RunSeconds(0.25f);
  EXPECT_FALSE(Shown("WheelDialog")) << "the dialog waits a second";
  RunSeconds(1.1f);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_TRUE(Shown("AgainFive"));
  EXPECT_FALSE(Shown("AgainOnce"));
  EXPECT_EQ(panel->CurrentSlot(), static_cast<int>(welfare.TurntableData->grid_pos()[4]));
  EXPECT_EQ(Diamonds(), 910u);
  // Five paid spins earn the extra reward.
  EXPECT_EQ(Text("SpinsToGo"), "0");
  player.Tap("WheelOk");
  server.ForgetRequests();
  player.Tap("TakeExtra");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kWheel));
  EXPECT_EQ(claim.item_id(), 690206000u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Text("SpinsToGo"), "5");
  EXPECT_FALSE(player.Find("TakeExtra")->GetComponent<Button>()->IsClickable());
}

TEST_F(Wheel, WithTheSkipFiveSpinsShowTheirDialogAtOnceAndThePointerStays) {
  player.Tap("SkipAnimation");
  EXPECT_TRUE(Shown("SkipAnimation/Tick"));
  player.Tap("SpinFive");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(panel->Animating());
  EXPECT_EQ(panel->CurrentSlot(), 0);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Wheel, LeavingInTheMiddleOfFiveSpinsGivesTheRestAtOnce) {
  player.Tap("SpinFive");
  server.Settle();
  player.Settle();
  RunSeconds(1.6f);
  ASSERT_TRUE(panel->Animating());
  Choose(kMonthCard);
  EXPECT_FALSE(panel->Animating());
  int bound = 0;
  for (const auto& slot : Part("Results")->Children()) {
    if (const auto item = slot->GetComponent<BaseItemUi>(); item && item->mItem) ++bound;
  }
  EXPECT_EQ(bound, 5);
  EXPECT_FALSE(welfare.TurntablePlay) << "a hidden wheel plays nothing";
}

TEST_F(Wheel, TooFewDiamondsAskToTopUpAndSendNothing) {
  SetDiamonds(10);
  player.Tap("SpinOnce");
  server.Settle();
  EXPECT_THAT(player.Texts(), Contains(HasSubstr("iamond")));
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>(), 0);
  EXPECT_FALSE(Shown("Block"));
}

// The server's slots are checked against the wheel, and its count of spins against the extra reward's five.
TEST_F(Wheel, ASlotOffTheWheelOrARefusalMovesNothingAndMoreSpinsThanFiveLeaveNoneToGo) {
  ProtoBuf::OperateWelfareZhuanPanChouJiangRep spin;
  spin.set_retCode(0);
  spin.grid_pos().Add(3);
  spin.grid_pos().Add(14);
  spin.mutable_act_info().set_buy_count(7);
  server.Push(spin);
  player.Settle();
  EXPECT_FALSE(panel->Animating());
  EXPECT_FALSE(Shown("Block"));
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_EQ(Text("SpinsToGo"), "0");

  ProtoBuf::OperateWelfareZhuanPanChouJiangRep refused;
  refused.set_retCode(static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK));
  refused.grid_pos().Add(3);
  server.Push(refused);
  player.Settle();
  EXPECT_FALSE(panel->Animating());
  EXPECT_FALSE(Shown("Block"));
}

}  // namespace
}  // namespace kelm
