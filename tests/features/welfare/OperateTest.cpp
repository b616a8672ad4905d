// The events window and its pages, and the purchase window, against the sandbox: the tabs and what each asks for, the
// wheel's spins, the top-up, ranking, exchange and gift pages, the month card and the packages. The tests' clock starts
// on 2024-05-15 at noon.
#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/events/GameEvent.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/UIOperateNotification.h"
#include "features/welfare/operate/TurntablePanel.h"
#include "features/welfare/windows/UIOperate.h"
#include "hud/tracker/PathMove.h"
#include "login/payment/ChargeMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/Festivals.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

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
    OpenFunction(640134002);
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
  // The item that a shown slot holds: its id and count.
  std::pair<int, int> Holds(std::string_view slot) {
    const auto node = player.Find(slot);
    const auto item = node ? node->GetComponentInChildren<BaseItemUi>(Inactive::Include) : nullptr;
    return item && item->mItem ? std::pair{item->mItem->id(), item->mItem->num} : std::pair{0, 0};
  }
  // A button's caption sprite and whether it can be pressed, as "sprite clickable|pressless|grey".
  std::string ButtonState(std::string_view path) {
    const auto node = player.Find(path);
    const auto button = node ? node->GetComponent<Button>() : nullptr;
    if (!button) return "hidden";
    const auto sprite = node->GetComponentInChildren<Sprite>(Inactive::Include);
    return (sprite ? sprite->SpriteName() : std::string()) + (button->IsClickable() ? " clickable" : " pressless") +
           (sprite && sprite->IsGrey() ? " grey" : "");
  }
  // The texts of the shown labels under a part of the events window.
  std::vector<std::string> TextsUnder(std::string_view part) {
    std::vector<std::string> texts;
    for (const auto& label : Part(part)->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy()) texts.push_back(label->GetText());
    }
    return texts;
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

// The Events button's light goes out when the page that kept it lit is seen: at a close, or as a gift page shows.
TEST_F(Operate, TheEventsLightGoesOutWithTheLastPagesPointAtACloseOrAtAGiftPage) {
  const auto badge = Scene::FindComponents<UIOperateNotification>().GetOr(0);
  ASSERT_TRUE(badge);
  const auto light = badge->GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  const auto only = [&](int page) {
    for (const int id : welfare.OperatePointDict.Keys()) welfare.OperatePointDict.Set(id, false);
    welfare.OperatePointDict.Set(page, true);
    welfare.ReFreshNotify(NotifyType::Operate);
    ASSERT_TRUE(light->IsActiveSelf());
  };
  only(kMonthCard);
  welfare.JumpOperate(WelfareData::OperateType::MONTHCARD);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(light->IsActiveSelf()) << "lit while the page shows";
  player.Close(WinID::Operate);
  EXPECT_FALSE(light->IsActiveSelf());
  for (const int page : {kWeekly, kBand}) {
    SCOPED_TRACE(page);
    only(page);
    OpenEvents();
    Choose(page);
    EXPECT_FALSE(light->IsActiveSelf());
    player.Close(WinID::Operate);
  }
}

// A window over the events window leaves it on the chosen tab, asking nothing anew; its own button closes it.
TEST_F(Operate, AWindowOverTheEventsLeavesTheChosenTabAndTheCloseButtonClosesIt) {
  OpenEvents();
  Choose(kTotal);
  player.Tap("item690206042/TopUp");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Purchase));
  server.ForgetRequests();
  player.Close(WinID::Purchase);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Operate));
  EXPECT_EQ(Events()->CurrentId(), kTotal);
  EXPECT_TRUE(Shown("RechargeCum"));
  EXPECT_TRUE(Shown("item690101008/Chosen"));
  EXPECT_FALSE(Shown("item690101001/Chosen"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetAccumulationRechargeReq>(), 0);
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateGetLucklyTurnInfoReq>(), 0);
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Operate));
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

  // How many of a panel's cells are in sight.
  int ShownCells(std::string_view panel) {
    int shown = 0;
    for (const auto& cell : Part(panel)->Children()) shown += cell->IsActiveInHierarchy() ? 1 : 0;
    return shown;
  }

  // The wheel's slots that are lit.
  std::vector<int> Lit() {
    std::vector<int> lit;
    for (int i = 0; i < 14; ++i) {
      if (Part("Slot" + std::to_string(i))->FindChild("HL")->IsActiveInHierarchy()) lit.push_back(i);
    }
    return lit;
  }
  // Runs until the pointer stops and blinks its prize, and says whether the prize went out and on again.
  bool RunsAndBlinks() {
    bool off = false, on = false;
    for (int i = 0; i < 200 && panel->Animating(); ++i) {
      RunSeconds(0.02f);
      if (panel->Animating() && Lit().empty()) off = true;
      if (panel->Animating() && off && Lit().size() == 1) on = true;
    }
    return off && on;
  }

  Ref<TurntablePanel> panel;
};

TEST_F(Wheel, ASingleSpinRunsBlinksPaysAndOffersAnother) {
  EXPECT_EQ(Text("SpinsToGo"), "5");
  std::map<int, int> before;  // what the bag holds of each prize
  for (int i = 0; i < 14; ++i) {
    const int id = Holds("Slot" + std::to_string(i)).first;
    before[id] = BagMgr::Inst().GetBagItemCount(id);
  }
  // The diamonds go on a yes.
  player.Tap("SpinOnce");
  EXPECT_THAT(player.Alert(), AllOf(StartsWith("Pay 20"), EndsWith("for a spin of the wheel?")));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>(), 0);
  EXPECT_EQ(Diamonds(), 1000u);
  player.Tap("SpinOnce");
  player.Tap("Pay");
  EXPECT_FALSE(server.Expect<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>().is_five());
  server.Settle();
  player.Settle();
  ASSERT_TRUE(welfare.TurntableData);
  const int goal = static_cast<int>(welfare.TurntableData->grid_pos()[0]);
  const auto [prize, count] = Holds("Slot" + std::to_string(goal));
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
  // The prize is in the bag, beside the bonus's Healing Draught.
  constexpr int kBonusDraught = 180101001;
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(prize), before[prize] + count + (prize == kBonusDraught ? 1 : 0));
  player.Shot("operate/wheel-won");

  // Again from the dialog: the next run starts where the pointer stopped.
  server.ForgetRequests();
  player.Tap("AgainOnce");
  player.Tap("Pay");
  server.Settle();
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(panel->Animating());
  RunSeconds(3);
  EXPECT_EQ(Diamonds(), 960u);
  EXPECT_TRUE(Shown("WheelDialog")) << "the second run blinks its six times too";
  // The diamonds spent on the wheel count towards the spending rounds.
  player.Tap("WheelOk");
  Choose(kRounds);
  EXPECT_EQ(Text("LNeed"), "460 more to spend");
}

// Each prize is told once, as the pointer stops on it: the bag's update that brings it says nothing of its own. A bag
// without room for a prize refuses the spin before it is paid for, and says so.
TEST_F(Wheel, EachPrizeIsToldOnceWhenThePointerStopsAndABagWithoutRoomRefusesTheSpinUnpaid) {
  const auto told = [] {
    int lines = 0;
    for (const auto& line : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
      lines += line->text.starts_with("Gained") ? 1 : 0;
    }
    return lines;
  };
  const int before = told();
  player.Tap("SpinOnce").Tap("Pay");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(panel->Animating());
  const int atReply = told();
  EXPECT_EQ(atReply, before + 2)
      << "the bonus's draught and silver come at once, the prize not before the pointer stops";
  RunSeconds(3);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_EQ(told(), atReply + 1);
  player.Tap("WheelOk");
  // Five at once, with the skip: five prizes, and the bonus's draughts and money.
  player.Tap("SkipAnimation").Tap("SpinFive").Tap("Pay");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_EQ(told(), atReply + 1 + 5 + 2);
  player.Tap("WheelOk");

  // A bag whose every place is taken, and holds none of the prizes to stack on.
  SandboxBag& bag = SandboxBag::Of(server);
  for (int i = 0; i < 14; ++i) {
    const auto prize = static_cast<uint32_t>(Holds("Slot" + std::to_string(i)).first);
    if (const int held = bag.Held(prize); held > 0) bag.Take(server, prize, held);
  }
  while (bag.FreePlace()) ASSERT_TRUE(bag.Gain(server, SandboxBag::Piece(190101001)));
  server.Settle();
  player.Settle();
  const uint64_t diamonds = Diamonds();
  const std::string spinsToGo = Text("SpinsToGo");
  const int filled = told();
  player.Tap("SpinOnce").Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Text("SpinsToGo"), spinsToGo);
  EXPECT_FALSE(panel->Animating());
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_FALSE(Shown("Block")) << "the buttons can be pressed again";
  EXPECT_EQ(told(), filled);
}

// The bonus that the dialog shows comes with the spin: for one, a Healing Draught and 15 silver; for five, five Mana
// Draughts and 2 gold 5 silver.
TEST_F(Wheel, TheBonusThatTheDialogShowsComesWithEachSpin) {
  constexpr int kHealing = 180101001, kMana = 180101002;
  struct Case {
    const char* spin;
    int bonusItem;
    int bonusCount;
    uint64_t copper;
  };
  for (const Case& c : {Case{"SpinOnce", kHealing, 1, 1'500}, {"SpinFive", kMana, 5, 20'500}}) {
    SCOPED_TRACE(c.spin);
    const int held = BagMgr::Inst().GetBagItemCount(c.bonusItem);
    const uint64_t gold = GameData::playerProperty()->GetAttr64(PlayerAttr::P_GOLD);
    player.Tap("SkipAnimation").Tap(c.spin).Tap("Pay");
    server.Settle();
    player.Settle();
    ASSERT_TRUE(Shown("WheelDialog"));
    int prizes = 0;  // of the bonus's item, among the prizes
    for (const uint32_t slot : welfare.TurntableData->grid_pos()) {
      const auto [id, count] = Holds("Slot" + std::to_string(slot));
      if (id == c.bonusItem) prizes += count;
    }
    EXPECT_EQ(BagMgr::Inst().GetBagItemCount(c.bonusItem), held + prizes + c.bonusCount);
    EXPECT_EQ(GameData::playerProperty()->GetAttr64(PlayerAttr::P_GOLD), gold + c.copper);
    player.Tap("WheelOk").Tap("SkipAnimation");
  }
}

TEST_F(Wheel, FiveSpinsRunFiveTimesFillTheResultsAndOpenTheDialogASecondAfterTheLast) {
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("Results"));
  EXPECT_FALSE(Shown("SpinButtons")) << "the results take the buttons' place";
  RunSeconds(1.5f);
  EXPECT_GE(ShownCells("Results"), 1) << "each result shows as its spin ends";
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
  // The back key closes the dialog as its OK does, and leaves the events open under it.
  player.Press(Key::Escape);
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(player.Shows(WinID::Operate));
  server.ForgetRequests();
  const int boxes = BagMgr::Inst().GetBagItemCount(180104012);
  player.Tap("TakeExtra");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kWheel));
  EXPECT_EQ(claim.item_id(), 690206000u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Text("SpinsToGo"), "5");
  EXPECT_FALSE(player.Find("TakeExtra")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104012), boxes + 1) << "the extra reward's box";

  // Another five start with no results shown, and fill all five again.
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_EQ(ShownCells("Results"), 0) << "the last run's results are cleared";
  for (int i = 0; i < 40 && panel->Animating(); ++i) RunSeconds(0.25f);
  RunSeconds(1.1f);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(panel->CurrentSlot(), static_cast<int>(welfare.TurntableData->grid_pos()[4]));
  player.Tap("WheelOk");
  EXPECT_TRUE(Shown("SpinFive"));
  EXPECT_FALSE(Shown("Results"));
  // Five again from the dialog: it goes while the wheel runs.
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  for (int i = 0; i < 40 && panel->Animating(); ++i) RunSeconds(0.25f);
  RunSeconds(1.1f);
  player.Tap("AgainFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(panel->Animating());
}

TEST_F(Wheel, WithTheSkipFiveSpinsShowTheirDialogAtOnceAndThePointerStays) {
  player.Tap("SkipAnimation");
  EXPECT_TRUE(Shown("SkipAnimation/Tick"));
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(panel->Animating());
  EXPECT_EQ(panel->CurrentSlot(), 0);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Wheel, LeavingInTheMiddleOfFiveSpinsGivesTheRestAtOnce) {
  player.Tap("SpinFive");
  player.Tap("Pay");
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
  Choose(kWheel);
  EXPECT_TRUE(Shown("SpinFive"));
  EXPECT_FALSE(Shown("Results"));
  EXPECT_TRUE(Lit().empty());

  // The spins left unplayed are not the next draw's: a single spin then stops on its own slot.
  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  for (int i = 0; i < 40 && panel->Animating(); ++i) RunSeconds(0.25f);
  ASSERT_TRUE(welfare.TurntableData);
  EXPECT_EQ(panel->CurrentSlot(), static_cast<int>(welfare.TurntableData->grid_pos()[0]));
  RunSeconds(1.5f);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(ShownResults("Won"), ElementsAre(2)) << "after five spins one spin is shown as one";
}

// Five spins answered with three slots give those three, also when the page is left half-way.
TEST_F(Wheel, FiveSpinsOfThreeSlotsGiveThoseThreeAlsoWhenLeftHalfWay) {
  ProtoBuf::OperateWelfareZhuanPanChouJiangRep spin;
  spin.set_retCode(0);
  for (const uint32_t slot : {4u, 9u, 1u}) spin.grid_pos().Add(slot);
  server.Push(spin);
  player.Settle();
  ASSERT_TRUE(panel->Animating());
  const std::vector<int> prizes = {Holds("Slot4").first, Holds("Slot9").first, Holds("Slot1").first, 0, 0};
  RunSeconds(0.2f);
  Choose(kMonthCard);
  std::vector<int> bound;
  for (const auto& slot : Part("Results")->Children()) {
    const auto item = slot->GetComponent<BaseItemUi>();
    bound.push_back(item && item->mItem ? item->mItem->id() : 0);
  }
  EXPECT_EQ(bound, prizes);
}

// Leaving in the second before the dialog, or with the dialog open, brings neither back; nor does a slot stay lit.
TEST_F(Wheel, LeavingBeforeOrWithTheDialogLeavesTheWheelAtRest) {
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  for (int i = 0; i < 40 && panel->Animating(); ++i) RunSeconds(0.25f);
  ASSERT_FALSE(Shown("WheelDialog"));
  Choose(kMonthCard);
  RunSeconds(1.5f);
  Choose(kWheel);
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(Lit().empty());
  EXPECT_TRUE(Shown("SpinFive"));

  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  RunSeconds(3);
  ASSERT_TRUE(Shown("WheelDialog"));
  Choose(kMonthCard);
  Choose(kWheel);
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(Lit().empty());
}

// A spin to the first slot passes the whole wheel, one slot lit at a time, and ends there lit after its blinks; an
// answer of six spins stops at the fifth.
TEST_F(Wheel, ASpinToTheFirstSlotEndsThereAndSixSpinsStopAtTheFifth) {
  ProtoBuf::OperateWelfareZhuanPanChouJiangRep spin;
  spin.set_retCode(0);
  spin.grid_pos().Add(0);
  server.Push(spin);
  player.Settle();
  ASSERT_TRUE(panel->Animating());
  bool one = true;
  for (int i = 0; i < 10; ++i) {  // the fourteen slots take 0.7 s
    RunSeconds(0.05f);
    if (Lit().size() > 1) one = false;
  }
  EXPECT_TRUE(one) << "one slot lit at a time";
  EXPECT_TRUE(RunsAndBlinks());
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(Lit(), ElementsAre(0)) << "the prize stays lit";
  player.Tap("WheelOk");

  ProtoBuf::OperateWelfareZhuanPanChouJiangRep six;
  six.set_retCode(0);
  for (const uint32_t slot : {4u, 9u, 1u, 6u, 11u, 2u}) six.grid_pos().Add(slot);
  server.Push(six);
  player.Settle();
  for (int i = 0; i < 60 && panel->Animating(); ++i) RunSeconds(0.25f);
  RunSeconds(1.1f);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_EQ(panel->CurrentSlot(), 11);
}

TEST_F(Wheel, TooFewDiamondsAskToTopUpAndSendNothing) {
  SetDiamonds(10);
  player.Tap("SpinOnce");
  server.Settle();
  EXPECT_THAT(player.Texts(), Contains(HasSubstr("iamond")));
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>(), 0);
  EXPECT_FALSE(Shown("Block"));
  player.Tap("Cancel");
  SetDiamonds(89);
  player.Tap("SpinFive");
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>(), 0);

  // The server refuses a spin that the diamonds do not pay, and takes nothing.
  SetDiamonds(19);
  welfare.OperateTurntableReq(false);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Diamonds(), 19u);
  EXPECT_FALSE(panel->Animating());

  // Exactly the price spins, and the buttons wait for the answer.
  SetDiamonds(20);
  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  EXPECT_EQ(Diamonds(), 0u);
  EXPECT_TRUE(panel->Animating());
  RunSeconds(3);
  player.Tap("WheelOk");
  SetDiamonds(20);
  server.ForgetRequests();
  server.Mute<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>();
  player.Tap("SpinOnce");
  player.Tap("Pay");
  EXPECT_EQ(server.Unexpected<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>(), 1);
  EXPECT_TRUE(Shown("Block"));
  // The server refuses: the buttons are free again.
  ProtoBuf::OperateWelfareZhuanPanChouJiangRep refused;
  refused.set_retCode(static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK));
  refused.grid_pos().Add(3);
  server.Push(refused);
  player.Settle();
  EXPECT_FALSE(Shown("Block"));
  EXPECT_FALSE(panel->Animating());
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

// The page's texts, prizes and prices, a run that lights one slot at a time, and the dialog's prize, prices and bonus.
TEST_F(Wheel, ThePageShowsItsPrizesAndPricesAndTheDialogThePrizeAndTheBonus) {
  EXPECT_EQ(Text("WheelText"), "Spin for one of fourteen prizes. Every five paid spins earn the extra reward.");
  EXPECT_EQ(Text("WheelTime"), "Runs: " + welfare.GetOperateTimeDes(kWheel));
  EXPECT_EQ(Text("Diamonds"), "Your diamonds: 1000");
  EXPECT_THAT(TextsUnder("SpinButtons"), IsSupersetOf({"20", "90"}));
  EXPECT_EQ(Holds("Slot0"), (std::pair{180101001, 1}));
  EXPECT_EQ(Holds("Slot5"), (std::pair{180101001, 3}));
  EXPECT_EQ(Holds("Slot13"), (std::pair{180120006, 2}));
  EXPECT_EQ(Text("Slot0/LName"), "Healing Draught");
  EXPECT_EQ(Holds("BExtItem").first, 180104012) << "the extra reward's box";
  EXPECT_FALSE(player.Find("TakeExtra")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(player.Find("TakeExtra/LExtGet")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::GrayColor);
  EXPECT_FALSE(Part("Side")->FindChild("Point")->IsActiveSelf());

  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  const int goal = static_cast<int>(welfare.TurntableData->grid_pos()[0]);
  EXPECT_EQ(Text("Diamonds"), "Your diamonds: 980");
  const auto lit = [&] {
    int count = 0;
    for (int i = 0; i < 14; ++i) count += Part("Slot" + std::to_string(i))->FindChild("HL")->IsActiveInHierarchy();
    return count;
  };
  for (int i = 0; i < 6; ++i) {
    RunSeconds(0.1f);
    if (panel->Animating()) EXPECT_EQ(lit(), 1) << "one slot is lit at a time";
  }
  EXPECT_TRUE(RunsAndBlinks());
  RunSeconds(0.5f);
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_THAT(Lit(), ElementsAre(goal));
  EXPECT_EQ(Holds("Won2"), Holds("Slot" + std::to_string(goal)));
  EXPECT_EQ(Text("AgainOnceNum"), "20");
  EXPECT_EQ(Text("WonName2"), Text("Slot" + std::to_string(goal) + "/LName"));
  EXPECT_FALSE(Shown("WonName0"));
  EXPECT_EQ(Holds("WonBonus"), (std::pair{180101001, 1})) << "a single spin's bonus box";
  // The bonus's coins: the units it holds, each coin before its number as in every purse.
  EXPECT_EQ(Text("Gold") + "|" + Text("Silver") + "|" + Text("Copper"), "|15|");
  EXPECT_FALSE(Shown("Gold"));
  {
    const Ref<Node> silver = player.Find("Silver");
    ASSERT_TRUE(silver);
    const Bounds coin = silver->GetComponentInChildren<Sprite>()->WorldBounds();
    EXPECT_LT(coin.Max().x, silver->GetComponent<Graphic>()->WorldBounds().Min().x);
  }
  player.Tap("WheelOk");
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_TRUE(Shown("SpinOnce"));

  // Skipped: a single spin's dialog at once, with its prize.
  player.Tap("SkipAnimation");
  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_EQ(Text("WonName2"), Text("Slot" + std::to_string(welfare.TurntableData->grid_pos()[0]) + "/LName"));
  EXPECT_FALSE(Shown("WonName1"));
  player.Tap("WheelOk");
  // The tick stays for the next showing.
  Choose(kMonthCard);
  Choose(kWheel);
  EXPECT_TRUE(Shown("SkipAnimation/Tick"));

  // Five, skipped: the dialog's bonus is the five spins' box, and its button spins five again.
  player.Tap("SpinFive");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Shown("WheelDialog"));
  EXPECT_EQ(Text("AgainFiveNum"), "90");
  EXPECT_EQ(Holds("WonBonus"), (std::pair{180101002, 5}));
  EXPECT_EQ(Text("Gold") + "|" + Text("Silver") + "|" + Text("Copper"), "2|5|");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Text("WonName" + std::to_string(i)),
              Text("Slot" + std::to_string(welfare.TurntableData->grid_pos()[i]) + "/LName"));
  }
  server.ForgetRequests();
  player.Tap("AgainFive");
  player.Tap("Pay");
  EXPECT_TRUE(server.Expect<ProtoBuf::OperateWelfareZhuanPanChouJiangReq>().is_five());
  server.Settle();
  player.Settle();
  EXPECT_EQ(Text("Diamonds"), "Your diamonds: 780");
  // Five paid spins and more: the extra reward can be taken.
  EXPECT_TRUE(player.Find("TakeExtra")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(player.Find("TakeExtra/LExtGet")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::GreenColor);
}

// Leaving a single spin that still runs gives its prize at once; a reconnection frees the buttons.
TEST_F(Wheel, LeavingASingleSpinGivesItsPrizeAndAReconnectionFreesTheButtons) {
  player.Tap("SpinOnce");
  player.Tap("Pay");
  server.Settle();
  player.Settle();
  const int goal = static_cast<int>(welfare.TurntableData->grid_pos()[0]);
  const auto prize = Holds("Slot" + std::to_string(goal));
  RunSeconds(0.2f);
  ASSERT_TRUE(panel->Animating());
  Choose(kMonthCard);
  EXPECT_FALSE(panel->Animating());
  const auto middle = Part("Results")->Children()[2]->GetComponent<BaseItemUi>();
  ASSERT_TRUE(middle && middle->mItem);
  EXPECT_EQ(middle->mItem->id(), prize.first) << "the middle result holds the prize";
  Choose(kWheel);
  EXPECT_FALSE(Shown("WheelDialog"));
  EXPECT_FALSE(Shown("Block"));

  player.Tap("SpinOnce");
  player.Tap("Pay");
  EXPECT_TRUE(Shown("Block"));
  GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
  player.Settle();
  EXPECT_FALSE(Shown("Block"));
}

// --- The month card and the packages.

TEST_F(Operate, TheMonthCardIsBoughtThroughTheStoreAndItsRewardTakenOnceADay) {
  OpenEvents();
  Choose(kMonthCard);
  ASSERT_TRUE(Shown("BuyCard"));
  EXPECT_FALSE(Shown("TakeCard"));
  EXPECT_THAT(player.Texts(WinID::Operate), Contains("Buy for $25.00"));
  player.Tap("BuyCard");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.monthcard");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Shown("TakeCard"));
  EXPECT_FALSE(Shown("BuyCard"));
  EXPECT_EQ(Text("DaysLeft"), "Days left: 30");
  EXPECT_TRUE(player.Find("TakeCard")->GetComponent<Button>()->IsClickable());

  const uint32_t bound = GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND);
  player.Tap("TakeCard");
  server.Settle();
  player.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND), bound + 100);
  EXPECT_EQ(Text("DaysLeft"), "Days left: 29");
  EXPECT_FALSE(player.Find("TakeCard")->GetComponent<Button>()->IsClickable()) << "taken until tomorrow";
  EXPECT_FALSE(welfare.OperatePointDict[kMonthCard]);
  player.Shot("operate/month-card-taken");

  // The next day the reward waits again.
  Clock::Simulate(DateTime(2024, 5, 16, 9, 0, 0));
  Choose(kWheel);
  Choose(kMonthCard);
  EXPECT_TRUE(player.Find("TakeCard")->GetComponent<Button>()->IsClickable());

  // A card whose days have run out is to buy again.
  ProtoBuf::YueKaRsp ended = *welfare.YueKaData;
  ended.set_count(0);
  ended.set_btake(false);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, ended);
  player.Settle();
  EXPECT_TRUE(Shown("BuyCard"));
  EXPECT_FALSE(Shown("TakeCard"));
}

// A second take on the same day is refused with the server's word, and pays nothing.
TEST_F(Operate, ASecondTakeOfTheMonthCardOnOneDayIsRefused) {
  OpenEvents();
  Choose(kMonthCard);
  player.Tap("BuyCard");
  server.Settle();
  player.Settle();
  player.Tap("TakeCard");
  server.Settle();
  player.Settle();
  const uint32_t bound = GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND);
  welfare.GetMonthReward();  // a second press that the grey button would not take
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(), Contains("That reward is taken already."));
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND_BIND), bound);
  EXPECT_EQ(Text("DaysLeft"), "Days left: 29");
}

TEST_F(Operate, PackagesShowTheirPriceDiamondsAndFirstBonusThenTheRepeatBonus) {
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(Shown("Packages"));
  EXPECT_EQ(Text("Held"), "Your diamonds: 1,000");
  EXPECT_THAT(player.Texts(WinID::Purchase),
              IsSupersetOf({"Buy for $6.00", "60", "First time +60", "Buy for $30.00", "300", "First time +300"}));
  player.Shot("operate/purchase");
  EXPECT_EQ(player.Find("package690301001/Bonus/LPresentNum")->LocalPosition().x, 40) << "a first bonus";
  player.Tap("package690301001/Buy");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60");
  server.Settle();
  player.Settle();
  EXPECT_EQ(Text("Held"), "Your diamonds: 1,120");
  EXPECT_THAT(player.Texts(WinID::Purchase), Contains("Each time +6"));
  EXPECT_EQ(player.Find("package690301001/Bonus/LPresentNum")->LocalPosition().x, 10) << "a later bonus";
  EXPECT_EQ(player.Find("package690301001/Bonus/CoinIcon")->LocalPosition().x, 25);
  // A repeat bonus of one is shown; one of none is not.
  const auto package = ConfigMgr::GetRechargeRechargeCfg(690301001);
  ProtoBuf::YueKaRsp told = *welfare.YueKaData;
  told.set_payedProductId("");
  for (const auto& [rebate, shown] : {std::pair{1, true}, {0, false}}) {
    SCOPED_TRACE(rebate);
    package->fixedRebate = rebate;
    server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, told);
    player.Settle();
    EXPECT_EQ(Shown("package690301001/Bonus"), shown);
    if (shown) EXPECT_THAT(player.Texts(WinID::Purchase), Contains("Each time +1"));
  }
  package->fixedRebate = 6;
  player.Tap("package690301002/Buy");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(Shown("package690301002/Bonus")) << "no bonus after the first purchase of the large one";

  // A package that the tables lack is not offered.
  ProtoBuf::YueKaRsp card = *welfare.YueKaData;
  card.indexs().Add(12345);
  card.set_payedProductId("");
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  EXPECT_THAT(welfare.PurchaseItemIds(), ElementsAre(690301001, 690301002, 690301003));

  // A first purchase whose bonus is an item shows the item, and no currency.
  card.indexs().Add(690301014);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  player.Settle();
  EXPECT_TRUE(Shown("package690301014/Bonus/BItem"));
  EXPECT_FALSE(Shown("package690301014/Bonus/CoinIcon"));
  EXPECT_THAT(player.Texts(WinID::Purchase), Contains("First time +Lucky Scrollx1"));
}

// The packages' pictures, where the bonus stands, a balance to spend first, the diamonds held as they change, a
// reconnection's new list and the close button.
TEST_F(Operate, ThePurchaseWindowPlacesItsBonusesAndFollowsTheDiamondsAndAReconnection) {
  // A balance of one tenth is worth an alert: as the window opens, and again as its list shows.
  welfare.PurchaseReq(1);
  server.Settle();
  ASSERT_TRUE(welfare.YueKaData);
  ChargeMgr::Inst().balance = 1;
  server.Mute(ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK);
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("balance of 0.1"));
  player.Tap("OK");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(Shown("Packages")) << "the list waits for the server's";
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, *welfare.YueKaData);
  player.Settle();
  EXPECT_TRUE(Shown("Packages"));
  EXPECT_THAT(player.Alert(), HasSubstr("balance of 0.1"));
  player.Tap("OK");
  ChargeMgr::Inst().balance = 0;
  ProtoBuf::YueKaRsp card = *welfare.YueKaData;
  for (const uint32_t chest : {690301014u, 690301015u, 690301016u}) card.indexs().Add(chest);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  player.Settle();
  const auto x = [&](std::string_view path) { return player.Find(path)->LocalPosition().x; };
  const auto sprite = [&](std::string_view path) { return player.Find(path)->GetComponent<Sprite>()->SpriteName(); };
  EXPECT_EQ(sprite("package690301001/Icon"), "icon_bag_money_diamond");
  EXPECT_EQ(x("package690301001/Icon"), 0);
  EXPECT_EQ(sprite("package690301001/Bonus/CoinIcon"), "icon_bag_money_diamond");
  EXPECT_EQ(x("package690301001/Bonus/CoinIcon"), 55);
  EXPECT_FALSE(Shown("package690301001/Bonus/Plus"));
  EXPECT_FALSE(Shown("package690301001/Bonus/BItem"));
  EXPECT_EQ(sprite("package690301015/Bonus/CoinIcon"), "icon_bag_money_diamond_bind");
  EXPECT_EQ(sprite("package690301016/Bonus/CoinIcon"), "icon_bag_money_coin");
  EXPECT_FALSE(Shown("package690301003/Bonus")) << "the month card has no bonus";
  // An item bonus: the plus and the item, the picture moved aside.
  EXPECT_TRUE(Shown("package690301014/Bonus/Plus"));
  EXPECT_EQ(x("package690301014/Icon"), -60);
  EXPECT_EQ(x("package690301014/Bonus/LPresentNum"), 0);
  EXPECT_EQ(Holds("package690301014/Bonus/BItem"), (std::pair{180104010, 1}));
  // The balance stands clear under the title's rule, and the cards clear under the balance.
  const Ref<Node> window = player.Window<IWin>(WinID::Purchase)->GetNode();
  const auto bounds = [&](std::string_view part) { return SubtreeBounds(*window->FindInTree(part), *window); };
  EXPECT_GE(bounds("TitleBar").Min().y - bounds("Held").Max().y, 12);
  EXPECT_GE(bounds("Held").Min().y - bounds("package690301001").Max().y, 12);

  SetDiamonds(500);
  EXPECT_EQ(Text("Held"), "Your diamonds: 500");
  server.ForgetRequests();
  GameEvent::Inst().DispatchEvent(enumGameEvent::ReConnect, nullptr);
  server.Settle();
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK), 1);
  EXPECT_FALSE(Shown("Packages")) << "the old list goes until the new one comes";
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::Purchase));
}

// The month card's rules open over the page and close with a tap beside them.
TEST_F(Operate, TheMonthCardsRulesOpenAndCloseOverThePage) {
  OpenEvents();
  Choose(kMonthCard);
  EXPECT_FALSE(Shown("CardRulesPopup"));
  player.Tap("CardRules");
  ASSERT_TRUE(Shown("CardRulesPopup"));
  EXPECT_THAT(TextsUnder("CardRulesPopup"), Contains(HasSubstr("Take the day's reward before midnight.")));
  TapAt(ScreenPointOf(*player.Find("CardRulesMask"), {0, 230}));
  EXPECT_FALSE(Shown("CardRulesPopup"));
  EXPECT_TRUE(Shown("BuyCard"));
  // Left open, the rules are closed when the page shows again.
  player.Tap("CardRules");
  Choose(kWheel);
  Choose(kMonthCard);
  EXPECT_FALSE(Shown("CardRulesPopup"));
}

// Outside the tests the store stand-in asks on a page of its own: an order waits there, unpaid, until it is paid or
// declined; the GM verb pays the oldest. An order for a product the tables lack is refused.
// An order for a product the store does not sell is refused, and the player reads why.
TEST_F(Operate, TheSandboxRefusesAnOrderForAProductItDoesNotSell) {
  ProtoBuf::GamePayOrderReq request;
  request.set_productId("kelm.nothing");
  GameNetWork::Inst().SendDataToLogicServer(request);
  server.Settle();
  player.Settle();
  EXPECT_NE(player.Alert(), "");
  EXPECT_TRUE(server.State<SandboxStore>().waiting.empty());
}

// What the store's page shows, and the answers it posts with the key that it shows for each order.
class StorePage {
 public:
  explicit StorePage(const HttpServer& http) : m_url(http.Url()) {}

  std::string Get(const std::string& path, const std::vector<WebHeader>& headers = {}) {
    return Text(WebRequest::Get(m_url + path, headers));
  }
  std::string Post(const std::string& path, const std::string& form, const std::vector<WebHeader>& headers = {}) {
    return Text(WebRequest::Post(m_url + path, form, headers));
  }
  // As its button does.
  std::string Answer(const std::string& order, bool pay) {
    const std::string shown = Get("/store");
    const std::string field = "name=order value=" + order + "><input type=hidden name=key value=";
    const size_t at = shown.find(field);
    if (at == std::string::npos) Fail("the page does not show order {}", order);
    const std::string key = shown.substr(at + field.size(), shown.find('>', at + field.size()) - at - field.size());
    return Post("/store/answer", fmt::format("order={}&key={}&pay={}", order, key, pay ? 1 : 0));
  }
  int status = 0;

 private:
  std::string Text(WebRequest request) {
    WebRequest::WaitForAll();
    status = request.Status();
    return request.Text();
  }

  std::string m_url;
};

TEST_F(Operate, TheStoresPageHoldsAnOrderUntilItIsPaidOrDeclined) {
  SandboxStore::Serve(http, server);
  StorePage store(http);
  const auto page = [&](const std::string& path, const std::string& form = "") {
    return form.empty() ? store.Get(path) : store.Post(path, form);
  };
  const auto wait = [&] {
    RunSeconds(0.6f);
    server.Settle();
    player.Settle();
  };
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  EXPECT_THAT(page("/store"), HasSubstr("No payment waits."));
  player.Tap("package690301001/Buy");
  wait();
  // An answer that lacks the order or the choice answers nothing.
  const std::string first = std::to_string(server.State<SandboxStore>().waiting.front().id);
  EXPECT_THAT(page("/store/answer", "order=" + first), HasSubstr("name=order value=" + first));
  EXPECT_THAT(page("/store/answer", "pay=1"), HasSubstr("name=order value=" + first));
  wait();
  EXPECT_EQ(server.State<SandboxStore>().waiting.size(), 1u);
  store.Answer(first, false);
  wait();
  player.Tap("package690301001/Buy");
  wait();
  ASSERT_EQ(server.State<SandboxStore>().waiting.size(), 1u);
  const std::string order = std::to_string(server.State<SandboxStore>().waiting.front().id);
  const std::string shown = page("/store");
  EXPECT_THAT(shown, HasSubstr("60 diamonds for 6.00"));
  EXPECT_THAT(shown, HasSubstr("name=order value=" + order));
  EXPECT_EQ(Diamonds(), 1000u) << "nothing is paid before the answer";

  EXPECT_THAT(store.Answer(order, false), HasSubstr("No payment waits."));
  wait();
  EXPECT_EQ(Diamonds(), 1000u) << "declined";
  welfare.FirstRechargeNotify = false;
  EXPECT_TRUE(server.State<SandboxStore>().waiting.empty());

  player.Tap("package690301001/Buy");
  wait();
  const std::string next = std::to_string(server.State<SandboxStore>().waiting.front().id);
  store.Answer(next, true);
  wait();
  EXPECT_EQ(Diamonds(), 1120u) << "60 and the first purchase's 60";
  EXPECT_TRUE(welfare.FirstRechargeNotify) << "the first top-up's gift is ready";

  player.Tap("package690301002/Buy");
  wait();
  EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "pay", {}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Diamonds(), 1720u);
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "pay", {}), 0u) << "nothing waits";

  GamePayOrderReq unknown;
  unknown.set_productId("kelm.nothing");
  server.ForgetRequests();
  GameNetWork::Inst().SendDataToLogicServer(unknown);
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Unexpected<GamePayOrderReq>(), 1);
  EXPECT_TRUE(server.State<SandboxStore>().waiting.empty());
  EXPECT_EQ(Diamonds(), 1720u);

  // The page writes a product's name as text, not as markup.
  const auto product = ConfigMgr::GetRechargeRechargeCfg(690301001);
  const std::string name = product->name;
  product->name = "<b>Big & \"bright\"</b>";
  player.Tap("package690301001/Buy");
  wait();
  product->name = name;
  const std::string escaped = page("/store");
  EXPECT_THAT(escaped, HasSubstr("&lt;b&gt;Big &amp; &quot;bright&quot;&lt;/b&gt; for 6.00"));
  EXPECT_THAT(escaped, testing::Not(HasSubstr("<b>")));
}

// Another site open in the player's browser may send the page anything, but cannot confirm a payment: a link or a
// post without the order's key answers nothing, and the page, with its keys, is shown to the sandbox's address only.
TEST_F(Operate, OnlyThePagesOwnFormConfirmsAPayment) {
  SandboxStore::Serve(http, server);
  StorePage store(http);
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  player.Tap("package690301001/Buy");
  RunSeconds(0.6f);
  const std::string order = std::to_string(server.State<SandboxStore>().waiting.at(0).id);
  const WebHeader elsewhere{"Host", fmt::format("shop.example:{}", http.Port())};

  store.Get("/store/answer?order=" + order + "&pay=1");
  EXPECT_EQ(store.status, 405);
  for (const std::string& key : {std::string(), std::string(32, '0')}) {
    store.Post("/store/answer", fmt::format("order={}&key={}&pay=1", order, key));
  }
  EXPECT_THAT(store.Get("/store", {elsewhere}), testing::Not(HasSubstr("key")));
  EXPECT_EQ(store.status, 403);
  store.Post("/store/answer", "order=" + order + "&pay=1", {elsewhere});
  RunSeconds(0.6f);
  server.Settle();
  ASSERT_EQ(server.State<SandboxStore>().waiting.size(), 1u) << "nothing was answered";

  store.Answer(order, true);
  RunSeconds(0.6f);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(server.State<SandboxStore>().waiting.empty());
  EXPECT_EQ(Diamonds(), 1120u);
}

// A top-up row chooses its package for the purchase window's next list, and for that one only.
TEST_F(Operate, ATopUpRowStartsItsPackageAndOnlyForThatOpening) {
  OpenEvents();
  Choose(kSingle);
  player.Tap("item690206031/TopUp");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Purchase));
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60");
  EXPECT_EQ(WelfareData::AutoRechargeId, -1);
  server.Settle();
  player.Close(WinID::Purchase);
  server.ForgetRequests();
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);

  // A package that the list does not offer starts nothing, then or later.
  player.Close(WinID::Purchase);
  WelfareData::AutoRechargeId = 690301011;
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  EXPECT_EQ(WelfareData::AutoRechargeId, -1);
  player.Close(WinID::Purchase);
  player.Open(WinID::Purchase);
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
}

TEST_F(Operate, AFestivalDiscountAsksFirstAndADeclinedOneBuysNothing) {
  FestivalMgr& festivals = FestivalMgr::Inst();
  festivals.RechargeRate = 80;
  festivals.RechargePresentDiamond = 0;
  festivals.RechargeOpenTime = GameData::Inst().CurTime();
  player.Open(WinID::Purchase);
  server.Settle();
  player.Settle();
  player.Tap("package690301002/Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("takes 20% off"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
  player.Tap("package690301002/Buy");
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.300");
  festivals.RechargeRate = 0;
}

// --- The top-up, spending, ranking, drop, exchange and gift pages.

TEST_F(Operate, TopUpRowsPlaceThePictureAfterTheAmountAndShowTheirProgress) {
  OpenEvents();
  Choose(kSingle);
  EXPECT_EQ(Text("item690206031/Amount/LNum"), "6.00");
  EXPECT_EQ(Text("RechargeSingle/LDes"), "A reward for a single top-up of each amount.");
  EXPECT_EQ(Text("RechargeSingle/LTime"), welfare.GetOperateTimeDes(kSingle));
  EXPECT_EQ(Holds("item690206031/Line"), (std::pair{180101001, 2}));
  EXPECT_EQ(player.Find("item690206031/Amount/ImgR")->LocalPosition().x, 16 * 3 + 190);
  EXPECT_EQ(player.Find("item690206032/Amount/ImgR")->LocalPosition().x, 16 * 4 + 190);

  ProtoBuf::PlayerGetAccumulationRechargeRep total;
  total.mutable_act_info().mutable_act_info().set_act_id(kTotal);
  auto& over = total.mutable_act_info().item_info().Emplace();
  over.set_item_id(690206041);
  total.mutable_act_info().set_recharge_count(800);
  Choose(kTotal);
  server.Push(total);
  player.Settle();
  EXPECT_EQ(Text("item690206041/LProgress"), "600/600");
  EXPECT_EQ(Text("RechargeCum/LDes"), "Rewards for all that you top up while the event runs.");
  EXPECT_EQ(Holds("item690206041/Line"), (std::pair{180101002, 2}));
  EXPECT_EQ(player.Find("item690206041/ImgR")->LocalPosition().x, -130) << "the total's picture stays";
  EXPECT_FLOAT_EQ(player.Find("item690206041/ProgressBar")->GetComponent<ProgressBar>()->Value(), 1);
  // A row with nothing to reach is full.
  ConfigMgr::GetOperateJiangliCfg(690206041)->downNu = 0;
  server.Push(total);
  player.Settle();
  ConfigMgr::GetOperateJiangliCfg(690206041)->downNu = 600;
  EXPECT_EQ(Text("item690206041/LProgress"), "0/0");
  EXPECT_FLOAT_EQ(player.Find("item690206041/ProgressBar")->GetComponent<ProgressBar>()->Value(), 1);

  ProtoBuf::PlayerGetContinueRechargeRep streak;
  streak.mutable_act_info().item_info().Emplace().set_item_id(690206052);
  streak.mutable_act_info().set_continue_recharge_days(1);
  Choose(kStreak);
  server.Push(streak);
  player.Settle();
  EXPECT_EQ(Text("item690206052/Amount/LNum"), "3");
  EXPECT_EQ(Text("item690206052/LProgress"), "1/3");
  EXPECT_EQ(Text("RechargeConti/LDes"), "Rewards for topping up on days in a row.");
  EXPECT_EQ(Holds("item690206052/Line"), (std::pair{180101002, 5}));
  EXPECT_EQ(player.Find("item690206052/Amount/ImgR")->LocalPosition().x, 190);
  EXPECT_NEAR(player.Find("item690206052/ProgressBar")->GetComponent<ProgressBar>()->Value(), 1.0f / 3, 1e-4);
  EXPECT_TRUE(Shown("item690206052/TopUp"));
  EXPECT_FALSE(Shown("item690206052/Take"));
}

// Topping up reaches the rows, and a claim takes one and is told back with the page.
TEST_F(Operate, ATopUpReachesTheTopUpRowsAndAClaimTakesOne) {
  OpenEvents();
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  Choose(kSingle);
  ASSERT_TRUE(Shown("item690206031/Take"));
  EXPECT_TRUE(Shown("item690206032/TopUp"));
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  server.ForgetRequests();
  player.Tap("item690206031/Take");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kSingle));
  EXPECT_EQ(claim.item_id(), 690206031u);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("item690206031/Taken"));
  EXPECT_FALSE(Shown("item690206031/Take"));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held + 2) << "the row's box gives two";
}

// The sandbox counts each top-up on the total and on the days in a row; a reached row is taken once, and an unreached
// one leads to the purchase window.
TEST_F(Operate, TopUpsReachTheTotalAndTheStreakRowsAndTheStreakCountsDaysInARow) {
  OpenEvents();
  const auto topUp = [&] {
    ChargeMgr::Inst().ReqCharge(690301001);
    server.Settle();
    player.Settle();
  };
  topUp();
  Choose(kTotal);
  EXPECT_EQ(Text("item690206041/LProgress"), "600/600");
  EXPECT_EQ(Text("item690206042/LProgress"), "600/5000");
  ASSERT_TRUE(Shown("item690206041/Take"));
  server.ForgetRequests();
  player.Tap("item690206041/Take");
  auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kTotal));
  EXPECT_EQ(claim.item_id(), 690206041u);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("item690206041/Taken"));
  server.ForgetRequests();
  player.Tap("item690206042/TopUp");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Purchase));
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "the total's rows choose no package";
  player.Close(WinID::Purchase);

  Choose(kStreak);
  EXPECT_EQ(Text("item690206052/LProgress"), "1/3");
  ASSERT_TRUE(Shown("item690206051/Take"));
  player.Tap("item690206051/Take");
  claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kStreak));
  EXPECT_EQ(claim.item_id(), 690206051u);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("item690206051/Taken"));

  // A second top-up the same day adds no day; the next day does, and a day missed starts again.
  topUp();
  EXPECT_EQ(Text("item690206052/LProgress"), "1/3");
  Clock::Simulate(DateTime(2024, 5, 16, 9, 0, 0));
  topUp();
  EXPECT_EQ(Text("item690206052/LProgress"), "2/3");
  Clock::Simulate(DateTime(2024, 5, 18, 9, 0, 0));
  topUp();
  EXPECT_EQ(Text("item690206052/LProgress"), "1/3");
  Choose(kTotal);
  EXPECT_EQ(Text("item690206042/LProgress"), "2400/5000");
}

// The sandbox refuses a claim that is not due, and gives nothing for it: the wheel's extra reward before five spins,
// a row of another page, a top-up not yet reached, one taken already, and a gift not bought.
TEST_F(Operate, TheSandboxRefusesAClaimThatIsNotDue) {
  OpenEvents();
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  welfare.GetOperateWelfareGiftReq(kSingle, 690206031);
  server.Settle();
  player.Settle();
  RunSeconds(3);
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  const int boxes = BagMgr::Inst().GetBagItemCount(180104012);
  const std::tuple<int, int, const char*> claims[] = {
      {kWheel, 690206000, "That box is already open."},  {kSingle, 690206041, "That is not ready yet."},
      {kSingle, 690206032, "That box is already open."}, {kSingle, 690206031, "That box is already open."},
      {kWeekly, 690206071, "That box is already open."}, {kBand, 690206082, "That box is already open."}};
  for (const auto& [page, row, text] : claims) {
    SCOPED_TRACE(row);
    welfare.GetOperateWelfareGiftReq(page, row);
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), text);
    EXPECT_THAT(player.Texts(), testing::Not(Contains("Done."))) << "answered once, and not as done";
    RunSeconds(3);
  }
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104012), boxes);
}

// A round that is reached is taken: its reward reaches the bag, and the next round needs the whole amount again.
TEST_F(Operate, ASpendingRoundReachedIsTakenAndTheNextNeedsTheWholeAmount) {
  OpenEvents();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "spent", {"520"}), 0u);
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "spent", {"many"}), 0u);
  Choose(kRounds);
  EXPECT_EQ(Text("LCost"), "Each 500");
  EXPECT_TRUE(Shown("RepeatedCost/Img"));
  EXPECT_EQ(Text("RepeatedCost/LTimeDes"), "Runs: " + welfare.GetOperateTimeDes(kRounds));
  EXPECT_EQ(Holds("RepeatedCost/Line"), (std::pair{180101001, 2}));
  EXPECT_EQ(Text("RepeatedCost/LDes"), ConfigMgr::GetOperateHuodongCfg(kRounds)->miaoSu);
  EXPECT_FALSE(Shown("LNeed"));
  EXPECT_FALSE(Shown("RepeatedCost/ImgNeedDiamond"));
  ASSERT_EQ(ButtonState("TakeRound"), "button_primary clickable");
  const auto tween = player.Find("TakeRound")->GetComponent<PressTween>();
  ASSERT_TRUE(tween);
  EXPECT_TRUE(tween->IsEnabled()) << "a round to take gives under the finger";
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  player.Tap("TakeRound");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kRounds));
  EXPECT_EQ(claim.item_id(), 690206001u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held + 2);
  EXPECT_EQ(Text("LNeed"), "480 more to spend");
  EXPECT_TRUE(Shown("RepeatedCost/ImgNeedDiamond"));
  EXPECT_EQ(ButtonState("TakeRound"), "button_primary clickable grey");
  EXPECT_FALSE(tween->IsEnabled());
  // Just the amount is a round.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "spent", {"480"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(ButtonState("TakeRound"), "button_primary clickable");
  player.Tap("TakeRound");
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held + 4);
  EXPECT_EQ(Text("LNeed"), "500 more to spend");

  // Five rounds a day, and no more.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "spent", {"3000"}), 0u);
  server.Settle();
  player.Settle();
  for (int round = 3; round <= 5; ++round) {
    SCOPED_TRACE(round);
    player.Tap("TakeRound");
    server.Settle();
    player.Settle();
  }
  EXPECT_TRUE(Shown("LTip"));
  EXPECT_FALSE(Shown("TakeRound"));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held + 10);
  welfare.GetOperateWelfareGiftReq(kRounds, 690206001);
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held + 10) << "a sixth is refused";
}

TEST_F(Operate, SpendingRoundsShowWhatIsLeftToSpendAndOnlyTheTipOnceFiveAreTaken) {
  OpenEvents();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "spent", {"120"}), 0u);
  Choose(kRounds);
  EXPECT_EQ(Text("LNeed"), "380 more to spend");
  server.ForgetRequests();
  player.Tap("TakeRound");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "nothing to take yet";
  ProtoBuf::PlayerGetRepeatCostInfoRep done;
  done.mutable_act_info().set_today_receive_count(5);
  done.mutable_act_info().set_is_finish(true);
  server.Push(done);
  player.Settle();
  EXPECT_TRUE(Shown("LTip"));
  EXPECT_FALSE(Shown("TakeRound"));
  EXPECT_FALSE(Shown("LNeed"));
  EXPECT_FALSE(Shown("LCost"));
  EXPECT_FALSE(Shown("RepeatedCost/Img"));
}

TEST_F(Operate, RankPagesShowThePlaceOrThatItIsOutsideTheList) {
  OpenEvents();
  const std::pair<int32_t, const char*> places[] = {
      {100, "Your place: 100"}, {101, "Your place: Not\nranked"}, {0, "Your place: 0"}};
  for (const auto& [place, text] : places) {
    ProtoBuf::NoticPlayerRankingListIndexRsp rank;
    rank.set_fight(place);
    rank.set_level(place);
    server.Push(rank);
    Choose(kPower);
    EXPECT_EQ(Text("PowerRank/MyPlace"), text);
    Choose(kLevel);
    EXPECT_EQ(Text("LevelRank/MyPlace"), text);
  }
  EXPECT_THAT(player.Texts(WinID::Operate), IsSupersetOf({"Place 1", "Places 2 to 3", "Places 4 to 10"}));
  EXPECT_EQ(Text("LevelRank/LDes"), "The ten most seasoned are rewarded when the ranking closes. ")
      << "no end is known";

  // With its times, the page's text names the end.
  ProtoBuf::PushOperateActTimeLists times;
  auto& entry = times.time_list().Emplace();
  entry.set_act_id(kPower);
  entry.set_open_time(GameData::Inst().CurTime() - 3600);
  entry.set_end_time(GameData::Inst().CurTime() + 86400);
  server.Push(times);
  Choose(kPower);
  const std::string time = welfare.GetOperateTimeDes(kPower);
  ASSERT_THAT(time, HasSubstr(" to 16 May 2024, "));
  EXPECT_EQ(Text("PowerRank/LDes"),
            "The ten strongest are rewarded when the ranking closes. " + time.substr(time.find(" to ") + 4));
}

ProtoBuf::RankingListRechargeData Ranked(uint64_t id, const std::string& name, uint32_t money) {
  ProtoBuf::RankingListRechargeData entry;
  entry.set_cid(id);
  entry.set_userName(name);
  entry.set_money(money);
  return entry;
}

TEST_F(Operate, TheTopUpRankingListsThePlayersBandsAndMilestonesAndKeepsItsListForAnOwnEntryAlone) {
  OpenEvents();
  server.Mute<ProtoBuf::PlayerGetRankRechargeReq>();
  Choose(kRanking);
  ProtoBuf::PlayerGetRankRechargeRsp ranking;
  ranking.set_levelrank(2);
  ranking.set_serv_recharge(50000);
  ranking.rank_list().Add(Ranked(1, "Me", 900));
  for (int i = 0; i < 10; ++i) ranking.rank_list().Add(Ranked(10 + i, "Player" + std::to_string(i), 5000 - i));
  server.Push(ranking);
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Operate),
              IsSupersetOf({"No. 1", "Player0", "No. 3", "Player2", "Your place: 2", "You topped up: 900",
                            "From place 1", "From place 2", "From place 4", "50%", "100%"}));
  EXPECT_FLOAT_EQ(Part("RechargeRank")->FindChild("ProgressBar")->GetComponent<ProgressBar>()->Value(), 0.5f);
  EXPECT_EQ(Holds("ItemMiddle").first, 180104011);
  EXPECT_EQ(Holds("ItemEnd").first, 180104012);
  EXPECT_EQ(Text("RechargeRank/LTime"), welfare.GetOperateTimeDes(kRanking));
  EXPECT_EQ(Text("RechargeRank/LDes"),
            "The players who top up most are rewarded, and everybody when the server's total is reached.");
  const auto band = Part("Bands")->GetComponentInChildren<BaseItemUi>();
  ASSERT_TRUE(band && band->mItem);
  EXPECT_EQ(band->mItem->id(), 180101002) << "place 1's reward";

  // The own entry alone: the same ten players, with the new amount.
  Choose(kWheel);
  ProtoBuf::PlayerGetRankRechargeRsp own;
  own.set_levelrank(1);
  own.set_serv_recharge(200000);
  own.rank_list().Add(Ranked(1, "Me", 6000));
  server.Push(own);
  Choose(kRanking);
  server.Push(own);
  player.Settle();
  ASSERT_EQ(welfare.RechargeRankData->rank_list().Count(), 10);
  EXPECT_EQ(welfare.RechargeRankData->rank_list().Last().userName(), "Player9");
  EXPECT_THAT(player.Texts(WinID::Operate), IsSupersetOf({"Player0", "No. 1", "You topped up: 6000"}));
  EXPECT_THAT(player.Texts(WinID::Operate), testing::Not(Contains("Me")));
  // The own entry alone changes no more of the stored answer.
  EXPECT_FLOAT_EQ(Part("RechargeRank")->FindChild("ProgressBar")->GetComponent<ProgressBar>()->Value(), 0.5f);
}

TEST_F(Operate, ExchangesShowIngredientsInRedWhenShortAndAUsedUpRecipeCannotBePressed) {
  OpenEvents();
  Choose(kExchange);
  // The first recipe: two ingredients, then the product; the second: one ingredient.
  EXPECT_THAT(player.Texts(WinID::Operate), IsSupersetOf({"+", "=", "Used 0 of 5", "Used 0 of 2"}));
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  const auto count = player.Find("item690207002/BItems/Count")->GetComponent<sp2dUILabel>();
  EXPECT_EQ(count->GetText(), std::to_string(held) + "/10");
  EXPECT_EQ(count->GetColor() == (Color{1, 1, 1, 1}), held >= 10);

  server.ForgetRequests();
  player.Tap("item690207002/Exchange");
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerOperateExchangeRewardReq>(), 0) << "a declined exchange sends nothing";

  ProtoBuf::PlayerGetSpecialExchangeInfoRep used;
  used.mutable_exchange_info().mutable_act_info().set_act_id(kExchange);
  auto& entry = used.mutable_exchange_info().reward_item().Emplace();
  entry.set_index_id(690207002);
  entry.set_used_count(2);
  server.Push(used);
  player.Settle();
  EXPECT_FALSE(player.Find("item690207002/Exchange")->GetComponent<Button>()->IsClickable());
  player.Tap("item690207001/Exchange");
  player.Tap("OK");
  const auto exchange = server.Expect<ProtoBuf::PlayerOperateExchangeRewardReq>();
  EXPECT_EQ(exchange.huodong_id(), static_cast<uint32_t>(kExchange));
  EXPECT_EQ(exchange.index_id(), 690207001u);

  // An answer without the event's details leaves the recipes listed, with no time to show.
  server.Push(ProtoBuf::PlayerGetSpecialExchangeInfoRep{});
  player.Settle();
  EXPECT_TRUE(Shown("item690207001/Exchange"));
}

// The sandbox makes an exchange with what the bag holds: the ingredients go, the product comes, and a use is counted;
// short of an ingredient, or used up, it refuses.
TEST_F(Operate, AnExchangeTakesTheIngredientsGivesTheProductAndCountsAUse) {
  SandboxBag& bag = SandboxBag::Of(server);
  for (const uint32_t id : {180101001u, 180101002u, 180104010u, 180104011u}) bag.Take(server, id, bag.Held(id));
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(180101001);
  stack.set_item_num(23);
  bag.Gain(server, stack);
  stack.set_item_id(180101002);
  stack.set_item_num(2);
  bag.Gain(server, stack);
  server.Settle();
  player.Settle();
  OpenEvents();
  Choose(kExchange);
  EXPECT_EQ(Text("SpecialExchange/LDes"), "Trade what the boars dropped for rewards.");
  const auto exchange = [&](int recipe) {
    server.ForgetRequests();
    player.Tap("item" + std::to_string(recipe) + "/Exchange");
    player.Tap("OK");
    server.Settle();
    player.Settle();
    EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerOperateExchangeRewardReq>(), 1) << "one exchange a press";
  };
  // An ingredient held in just the amount needed is enough.
  const auto colourOf = [&](std::string_view text) {
    for (const auto& label : Part("item690207001")->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy() && label->GetText() == text) return label->GetColor();
    }
    return Color{};
  };
  EXPECT_EQ(colourOf("2/2"), (Color{1, 1, 1, 1}));
  exchange(690207001);
  EXPECT_EQ(colourOf("0/2"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), 20);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101002), 0);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104010), 1);
  EXPECT_THAT(TextsUnder("item690207001"), Contains("Used 1 of 5"));
  EXPECT_THAT(TextsUnder("item690207001"), IsSupersetOf({"20/3", "0/2"}));

  exchange(690207001);
  EXPECT_THAT(player.Texts(), Contains("Not enough materials."));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104010), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), 20);

  exchange(690207002);
  exchange(690207002);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104011), 2);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), 0);
  EXPECT_THAT(TextsUnder("item690207002"), Contains("Used 2 of 2"));
  EXPECT_FALSE(player.Find("item690207002/Exchange")->GetComponent<Button>()->IsClickable());
  // A third, asked all the same, is refused and gives nothing.
  ProtoBuf::PlayerOperateExchangeRewardReq again;
  again.set_huodong_id(kExchange);
  again.set_index_id(690207002);
  stack.set_item_id(180101001);
  stack.set_item_num(10);
  bag.Gain(server, stack);
  welfare.SpecialExchangeRewardReq(kExchange, 690207002);
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180104011), 2);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), 10);
  EXPECT_THAT(player.Texts(), Contains("There are none left for you."));
  // A recipe that the tables lack is refused as no such event.
  welfare.SpecialExchangeRewardReq(kExchange, 12345);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(), Contains("That is not ready yet."));
}

// A recipe whose first ingredient names no item shows its product alone, in the first slot, with no symbols.
TEST_F(Operate, ARecipeWithoutIngredientsShowsItsProductAlone) {
  ConfigMgr::GetOperateDuihuanCfg(690207002)->prop[0].Id = 0;
  OpenEvents();
  Choose(kExchange);
  std::vector<int> shown;
  for (const auto& slot : Part("item690207002")->GetComponentsInChildren<BaseItemUi>()) {
    shown.push_back(slot->mItem ? slot->mItem->id() : 0);
  }
  EXPECT_THAT(shown, ElementsAre(180104011));
  for (const auto& text : TextsUnder("item690207002")) EXPECT_TRUE(text != "+" && text != "=") << text;
}

// The drops name their item, what the bag holds of it, and the way to it.
TEST_F(Operate, TheDropsShowWhatTheBagHoldsAndTheWayThere) {
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  OpenEvents();
  Choose(kDrops);
  EXPECT_EQ(Text("item690206021/LName"), "Boar tusk, from the boars of the vale");
  EXPECT_EQ(Text("item690206021/LHave"), "You hold " + std::to_string(held));
  EXPECT_EQ(Holds("item690206021/BItem").first, 180101001);
  EXPECT_EQ(Text("SpecialDrop/LDes"), "Boars in the vale drop these while the hunt runs.");
  server.ForgetRequests();
  player.Tap("item690206021/GoTo");
  server.Settle();
  player.Settle();
  EXPECT_GE(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_MOVE), 1) << "the player sets off";
}

// The sandbox's ranking: the role among its players by amount, and the top-up button leading to the packages.
TEST_F(Operate, TheSandboxsRankingPlacesTheRoleAmongItsPlayersAndLeadsToThePackages) {
  OpenEvents();
  ChargeMgr::Inst().ReqCharge(690301002);
  server.Settle();
  ChargeMgr::Inst().ReqCharge(690301002);
  server.Settle();
  Choose(kRanking);
  const std::vector<std::string> texts = player.Texts(WinID::Operate);
  std::vector<std::string> ranked;  // the name after each place
  for (int place = 1; place <= 5; ++place) {
    const auto at = std::ranges::find(texts, "No. " + std::to_string(place));
    ranked.push_back(at != texts.end() && at + 1 != texts.end() ? *(at + 1) : std::string());
  }
  EXPECT_THAT(ranked, ElementsAre("Maud Ashby", "Osric Fenn", "Wynn Tarrow", Role().info.playername(), "Hale Brook"));
  EXPECT_EQ(Text("RechargeRank/MyPlace"), "Your place: 4");
  EXPECT_NEAR(Part("RechargeRank")->FindChild("ProgressBar")->GetComponent<ProgressBar>()->Value(), 0.868f, 1e-4)
      << "the server's total: everybody's 86,800 of 100,000";
  EXPECT_EQ(Text("MyAmount"), "You topped up: 6000");
  player.Tap("RankTopUp");
  server.Settle();
  EXPECT_FALSE(player.Shows(WinID::Operate));
  EXPECT_TRUE(player.Shows(WinID::Purchase));
}

TEST_F(Operate, TheDaysTopUpsCountDownToMidnight) {
  Clock::Simulate(DateTime(2024, 5, 15, 23, 59, 30));
  OpenEvents();
  Choose(kToday);
  EXPECT_THAT(Text("CountDown"), testing::AnyOf("Resets in 00:00:30", "Resets in 00:00:29"));
  EXPECT_EQ(player.Find("EveryDayRecharge")->FindChild("content/img")->LocalPosition().x, 55 - 11 * 4);
  EXPECT_EQ(player.Find("EveryDayRecharge")->FindChild("content/img (1)")->LocalPosition().x, 193 + 11 * 4);
  RunSeconds(30.5f);
  EXPECT_THAT(Text("CountDown"), HasSubstr("Resets in 23:59:5")) << "the next day counts a whole day down";
}

TEST_F(Operate, TheSecondWeeksGiftsAreTheEntriesFromFourAndTheBandDecidesWhatCanBeBought) {
  OpenEvents();
  Choose(kWeekly);
  ProtoBuf::PlayerGetSuperValueGiftInfoRep week;
  week.mutable_act_info().set_week(2);
  for (int i = 0; i < 8; ++i) {
    auto& item = week.mutable_act_info().item_info().Emplace();
    item.set_item_id(690206071 + i);
    item.set_is_finish(i == 4);
  }
  server.Push(week);
  player.Settle();
  server.ForgetRequests();
  player.Tap("Gift0/BGet");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690206075u);
  player.Tap("TakeFree");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690206078u);
  player.Tap("Gift1/BGet");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.gift.large");

  // A week that the list does not reach shows no gifts, and no free one.
  week.mutable_act_info().set_week(0);
  server.Push(week);
  player.Settle();
  EXPECT_FALSE(Shown("Gift0"));
  EXPECT_FALSE(Shown("LFreeGot"));
  week.mutable_act_info().set_week(3);
  server.Push(week);
  player.Settle();
  EXPECT_FALSE(Shown("Gift2"));

  // The band's gifts: 30 to 50 takes levels 30 and 50 only.
  for (const auto& [level, buyable] : {std::pair{29, false}, {30, true}, {50, true}, {51, false}}) {
    SCOPED_TRACE(level);
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, level);
    Choose(kWheel);
    Choose(kBand);
    EXPECT_EQ(player.Find("Gift2/BGet")->GetComponent<Button>()->IsClickable(), buyable);
    EXPECT_THAT(player.Texts(WinID::Operate), Contains("Buy for $60.00"));
  }
}

// The day's rows need a top-up of the day; one reached is taken once, and the next day starts them all again.
// The day's top-ups and the week's and band's gifts each show their event's time and description.
TEST_F(Operate, EachGiftPageShowsItsTimeAndDescription) {
  OpenEvents();
  for (const auto& [page, panel] :
       {std::pair{kToday, "EveryDayRecharge"}, {kWeekly, "SuperValue"}, {kBand, "LimitGift"}}) {
    SCOPED_TRACE(panel);
    Choose(page);
    EXPECT_EQ(Text(std::string(panel) + "/LDes"), ConfigMgr::GetOperateHuodongCfg(page)->miaoSu);
    EXPECT_EQ(Text(std::string(panel) + "/LTime"), "Runs: " + welfare.GetOperateTimeDes(page));
  }
}

// A reward whose box the tables lack is still taken once, and gives nothing.
TEST_F(Operate, TheSandboxGrantsARewardWithoutABoxAndGivesNothing) {
  OperateJiangliConfig row = *ConfigMgr::GetOperateJiangliCfg(690206061);
  row.jiangLi = 999999;
  ConfigMgr::Inst().OperateJiangli.Put(row);
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  player.Settle();
  OpenEvents();
  Choose(kToday);
  const int held = BagMgr::Inst().GetBagItemCount(180101001);
  player.Tap("Day0/BGet");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Shown("Day0/BGet/LGot"));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), held);
}

TEST_F(Operate, TheDaysTopUpRowsAreTakenOnceReachedAndStartAgainTheNextDay) {
  OpenEvents();
  Choose(kToday);
  EXPECT_EQ(Text("Day0/LCount"), "Top up 6.00");
  EXPECT_EQ(Text("Day4/LCount"), "Top up 198.00");
  EXPECT_EQ(Text("EveryDayRecharge/content/LNum"), "6.00");
  EXPECT_EQ(Text("LDayRecharge"), "Topped up today: 0");
  EXPECT_EQ(Holds("Day0"), (std::pair{180101001, 2}));
  EXPECT_TRUE(Shown("Day0/BGet/LGet"));
  EXPECT_FALSE(player.Find("Day0/BGet")->GetComponent<Button>()->IsClickable()) << "not reached yet";
  const auto colour = [&](std::string_view path) { return player.Find(path)->GetComponent<sp2dUILabel>()->GetColor(); };
  EXPECT_EQ(colour("Day0/BGet/LGet"), WelfareData::GrayColor);

  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  player.Settle();
  Choose(kWheel);
  Choose(kToday);
  EXPECT_EQ(Text("LDayRecharge"), "Topped up today: 600");
  ASSERT_TRUE(player.Find("Day0/BGet")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(colour("Day0/BGet/LGet"), WelfareData::GreenColor);
  EXPECT_FALSE(player.Find("Day1/BGet")->GetComponent<Button>()->IsClickable());
  EXPECT_EQ(colour("Day1/BGet/LGet"), WelfareData::GrayColor);
  server.ForgetRequests();
  player.Tap("Day0/BGet");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kToday));
  EXPECT_EQ(claim.item_id(), 690206061u);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  server.Settle();
  player.Settle();
  Choose(kWheel);
  Choose(kToday);
  EXPECT_TRUE(Shown("Day0/BGet/LGot"));
  EXPECT_FALSE(Shown("Day0/BGet/LGet"));
  EXPECT_FALSE(player.Find("Day0/BGet")->GetComponent<Button>()->IsClickable()) << "taken";

  Clock::Simulate(DateTime(2024, 5, 16, 9, 0, 0));
  Choose(kWheel);
  Choose(kToday);
  EXPECT_EQ(Text("LDayRecharge"), "Topped up today: 0");
  EXPECT_TRUE(Shown("Day0/BGet/LGet"));
  EXPECT_FALSE(Shown("Day0/BGet/LGot")) << "yesterday's mark goes";
  EXPECT_FALSE(player.Find("Day0/BGet")->GetComponent<Button>()->IsClickable());

  player.Tap("TopUpToday");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::Purchase));
}

// A gift is to buy, to take once bought, or taken; the free one is to take or taken.
TEST_F(Operate, TheWeeksGiftsShowWhetherToBuyToTakeOrTakenAndTheFreeOne) {
  OpenEvents();
  welfare.OperatePointDict.Set(kWeekly, true);
  Choose(kWeekly);
  EXPECT_FALSE(welfare.OperatePointDict[kWeekly]) << "shown, the page's point goes";
  ProtoBuf::PlayerGetSuperValueGiftInfoRep week;
  week.mutable_act_info().mutable_act_info().set_act_id(kWeekly);
  week.mutable_act_info().set_week(1);
  for (int i = 0; i < 4; ++i) {
    auto& item = week.mutable_act_info().item_info().Emplace();
    item.set_item_id(690206071 + i);
    item.set_is_finish(i == 1 || i == 2);
    item.set_is_receive_reward(i == 2);
  }
  server.Push(week);
  player.Settle();
  EXPECT_EQ(ButtonState("Gift0/BGet"), "common_ann_d clickable");
  EXPECT_TRUE(Shown("Gift0/BGet/LBuy"));
  EXPECT_EQ(ButtonState("Gift1/BGet"), "common_ann_d_1 clickable");
  EXPECT_TRUE(Shown("Gift1/BGet/LGet"));
  EXPECT_FALSE(Shown("Gift1/BGet/LBuy"));
  EXPECT_EQ(player.Find("Gift1/BGet/LGet")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::GreenColor);
  EXPECT_EQ(ButtonState("Gift2/BGet"), "common_ann_d_1 pressless grey");
  EXPECT_TRUE(Shown("Gift2/BGet/LGot"));
  EXPECT_FALSE(Shown("Gift2/BGet/LGet"));
  EXPECT_EQ(player.Find("Gift2/BGet/LGot")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::GrayColor);
  EXPECT_EQ(Text("Gift0/LName"), "Healing Draughtx5");
  EXPECT_EQ(Text("Gift0/LNum"), "6.00");
  EXPECT_EQ(Text("Gift1/LNum"), "30.00");
  EXPECT_EQ(Text("LFreeName"), "Healing Draught");
  EXPECT_TRUE(Shown("FreeGlow"));
  EXPECT_TRUE(Shown("TakeFree/LFreeGet"));

  server.ForgetRequests();
  welfare.OperatePointDict.Set(kWeekly, true);
  player.Tap("Gift1/BGet");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kWeekly));
  EXPECT_EQ(claim.item_id(), 690206072u);
  EXPECT_FALSE(welfare.OperatePointDict[kWeekly]);
  EXPECT_FALSE(player.CanTap("Gift2/BGet")) << "a taken gift takes nothing";
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "a gift to take buys nothing";
  welfare.OperatePointDict.Set(kWeekly, true);
  player.Tap("TakeFree");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>().item_id(), 690206074u);
  EXPECT_FALSE(welfare.OperatePointDict[kWeekly]) << "taking the free gift clears the point";

  week.mutable_act_info().item_info()[3].set_is_receive_reward(true);
  server.Push(week);
  player.Settle();
  EXPECT_TRUE(Shown("TakeFree/LFreeGot"));
  EXPECT_FALSE(Shown("TakeFree/LFreeGet")) << "taken, the button says only so";
  EXPECT_FALSE(Shown("FreeGlow"));
  EXPECT_EQ(ButtonState("TakeFree"), "button_primary pressless grey");

  // The next week's free gift is to take again: the taken mark goes.
  week.mutable_act_info().set_week(2);
  for (int i = 4; i < 8; ++i) week.mutable_act_info().item_info().Emplace().set_item_id(690206071 + i);
  server.Push(week);
  player.Settle();
  EXPECT_TRUE(Shown("TakeFree/LFreeGet"));
  EXPECT_FALSE(Shown("TakeFree/LFreeGot"));
  // The week's gifts are new ones, to buy, in cells that showed last week's to take or taken.
  for (const char* gift : {"Gift1", "Gift2"}) {
    SCOPED_TRACE(gift);
    EXPECT_EQ(ButtonState(std::string(gift) + "/BGet"), "common_ann_d clickable");
    EXPECT_TRUE(Shown(std::string(gift) + "/BGet/LBuy"));
    EXPECT_FALSE(Shown(std::string(gift) + "/BGet/LGot"));
  }
}

// A free gift whose reward names a box the tables lack is still offered, with no name.
TEST_F(Operate, AFreeGiftWhoseBoxIsMissingIsOfferedWithoutAName) {
  ConfigMgr::Inst().OperateJiangli.Put({.tiaoJianId = 690206074, .jiangLi = 999999});
  OpenEvents();
  Choose(kWeekly);
  ProtoBuf::PlayerGetSuperValueGiftInfoRep week;
  week.mutable_act_info().mutable_act_info().set_act_id(kWeekly);
  week.mutable_act_info().set_week(1);
  for (int i = 0; i < 4; ++i) week.mutable_act_info().item_info().Emplace().set_item_id(690206071 + i);
  server.Push(week);
  player.Settle();
  EXPECT_EQ(Text("LFreeName"), "");
  EXPECT_TRUE(Shown("TakeFree/LFreeGet"));
}

// The band's gifts: to buy within the band, to take once bought, or taken.
TEST_F(Operate, TheBandsGiftsAreBoughtWithinTheBandAndTakenOnce) {
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 20);
  OpenEvents();
  welfare.OperatePointDict.Set(kBand, true);
  Choose(kBand);
  EXPECT_FALSE(welfare.OperatePointDict[kBand]);
  EXPECT_EQ(Text("Gift0/LName"), "For levels 1 to 10");
  EXPECT_EQ(Text("Gift1/BGet/LBuy"), "Buy for $30.00");
  EXPECT_EQ(ButtonState("Gift0/BGet"), "common_ann_d pressless grey") << "level 20 is past the band";
  EXPECT_EQ(player.Find("Gift0/BGet/LBuy")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::GrayColor);
  EXPECT_EQ(player.Find("Gift1/BGet/LBuy")->GetComponent<sp2dUILabel>()->GetColor(), WelfareData::OrangeColor);
  EXPECT_FALSE(player.CanTap("Gift0/BGet"));
  player.Tap("Gift1/BGet");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.gift.large");
  server.Settle();
  player.Settle();

  // Bought: the sandbox counts the payment, and the gift is to take, once.
  ASSERT_EQ(ButtonState("Gift1/BGet"), "common_ann_d_1 clickable");
  EXPECT_TRUE(Shown("Gift1/BGet/LGet"));
  const int held = BagMgr::Inst().GetBagItemCount(180101002);
  welfare.OperatePointDict.Set(kBand, true);
  server.ForgetRequests();
  player.Tap("Gift1/BGet");
  const auto claim = server.Expect<ProtoBuf::PlayerGetOperateWelfareGiftReq>();
  EXPECT_EQ(claim.huodong_id(), static_cast<uint32_t>(kBand));
  EXPECT_EQ(claim.item_id(), 690206082u);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerGetOperateWelfareGiftReq>(), 0) << "one press, one claim";
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "a bought gift is not bought again";
  EXPECT_FALSE(welfare.OperatePointDict[kBand]);
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101002), held + 5);
  EXPECT_EQ(std::ranges::count(player.Texts(), "Claimed: Level gifts to buy."), 1) << "the take is answered once";
  EXPECT_EQ(ButtonState("Gift1/BGet"), "common_ann_d_1 pressless grey");
  EXPECT_TRUE(Shown("Gift1/BGet/LGot"));
}

// The week's gifts turn with the server's week: the same week until its last second, the next one after it.
TEST_F(Operate, TheWeeksGiftsTurnAtTheWeeksStartAndNotBefore) {
  Clock::Simulate(DateTime(2024, 5, 15, 23, 59, 50));
  OpenEvents();
  Choose(kWeekly);
  ASSERT_TRUE(welfare.SuperValueData);
  EXPECT_EQ(welfare.SuperValueData->act_info().week(), 1u);
  EXPECT_EQ(Text("LFreeName"), "Healing Draught");
  RunSeconds(5);
  Choose(kWheel);
  Choose(kWeekly);
  EXPECT_EQ(welfare.SuperValueData->act_info().week(), 1u) << "five seconds before the turn";
  RunSeconds(6);
  Choose(kWheel);
  Choose(kWeekly);
  EXPECT_EQ(welfare.SuperValueData->act_info().week(), 2u);
  EXPECT_EQ(Text("LFreeName"), "Mana Draught") << "the second week's free gift";
  EXPECT_TRUE(Shown("TakeFree/LFreeGet"));
}

// Whatever the event pages and the purchase window are told, early, late or refused, and in whatever order they are
// opened, only a press on a package or a buy button starts a payment.
TEST_F(Operate, NoPaymentStartsWithoutAPressInTheEventsTheFestivalOrThePurchaseWindow) {
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  card.set_count(3);
  card.set_btake(true);
  card.productId().Add("kelm.diamonds.60");
  card.indexs().Add(690301001);
  card.indexs().Add(690301002);
  const auto tell = [&](const std::string& paid) {
    card.set_payedProductId(paid);
    for (const auto command : {ServerToClientCmd::LOGIC_TO_CLIENT_YK_INFO, ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK,
                               ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP}) {
      server.Push(command, card);
    }
    server.Push(ProtoBuf::PlayerGetSinglePenRechargeRep());
    server.Push(ProtoBuf::PlayerGetSuperValueGiftInfoRep());
    server.Push(ProtoBuf::PlayerGetLimitRechargeGiftInfoRep());
    server.Push(ProtoBuf::NotifyPlayerOperateActFinish());
  };
  tell("kelm.monthcard");  // early
  player.Open(WinID::Purchase);
  server.Settle();
  tell("kelm.diamonds.300");
  player.Close(WinID::Purchase);
  OpenEvents();
  for (const int page : {kMonthCard, kSingle, kTotal, kStreak, kToday, kWeekly, kBand, kRanking, kWheel}) {
    Choose(page);
    tell(page % 2 ? "kelm.diamonds.60" : "");
  }
  WelfareData::AutoRechargeId = 690301002;  // chosen, then the window closes before its list comes
  server.Mute(ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK);
  player.Open(WinID::Purchase);
  player.Close(WinID::Purchase);
  EXPECT_EQ(WelfareData::AutoRechargeId, -1);
  tell("kelm.diamonds.300");  // late
  player.Open(WinID::Purchase);
  tell("");
  card.set_open(false);  // refused
  tell("");
  player.Close(WinID::Purchase);
  player.Close(WinID::Operate);

  // The festival's pages, each shown with its state told early and again late, and the answers refused: the top-up
  // rate's button leads to the purchase window and no further.
  card.set_open(true);
  const auto festival = [&](uint32_t result) {
    ProtoBuf::FestivalNotify notice;
    notice.mutable_data() = FestivalMgr::Inst().CurFestivalInfo->festival();
    auto& rate = notice.mutable_data().mutable_festival_recharge().mutable_recharge();
    rate.set_open_time(GameData::Inst().CurTime() - 60);
    rate.set_rate(20);
    server.Push(notice);
    ProtoBuf::FestivalRewardRsp reward;
    reward.set_result(result);
    server.Push(reward);
    ProtoBuf::FestivalDiscountRsp discount;
    discount.set_result(result);
    server.Push(discount);
    tell(result ? "" : "kelm.diamonds.60");
  };
  player.Tap(*FestivalMgr::Inst().FestivalDict.Find(700100001));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  festival(0);  // early
  for (const int page : {700110001, 700110002, 700110003, 700110006, 700110007, 700110008, 700110009}) {
    player.Tap("tab" + std::to_string(page));
    festival(page % 2 ? static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK) : 0);
  }
  player.Tap("TopUp");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Purchase));
  festival(0);  // late
  player.Close(WinID::Purchase);
  player.Close(WinID::Festival);
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
}

}  // namespace

// The events open as the main screen's entry opens them, once their function is open, with the pages they ask for.
SWEEP_WINDOW(Operate) {
  OpenFunction(640134002);
  player.Tap("Events");
  server.Settle();
  return nullptr;
}

}  // namespace kelm
