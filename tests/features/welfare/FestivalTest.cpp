// The festivals: their icons on the main screen as the sandbox's festivals start and end, the silent reading of a
// running festival's red points, the merging of the server's notices, and the shared rules of the festival pages.
// The tests' clock starts on 2024-05-15 at noon, while the Lantern Fair runs and an hour before the Harvest Moon.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Festivals.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kLantern = 700100001;
constexpr int kHarvest = 700100002;
constexpr uint32_t kGreetings = 700110001;
constexpr uint32_t kErrands = 700110002;
constexpr uint32_t kExchange = 700110003;
constexpr uint32_t kMarket = 700110006;
constexpr uint32_t kBargain = 700110007;
constexpr uint32_t kGhosts = 700110008;
constexpr uint32_t kTopUp = 700110009;

ProtoBuf::FestivalLoginProto Day(uint32_t id, bool finish, bool got) {
  ProtoBuf::FestivalLoginProto day;
  day.set_operate_id(id);
  day.set_finish(finish);
  day.set_is_get(got);
  return day;
}

class Festivals : public InWorld {
 protected:
  Festivals() { server.ForgetRequests(); }

  // The state that a tap on the festival's icon brought, as the window would show it.
  void Open(int id) {
    festivals.OnInitInfoEvent = nullptr;
    festivals.OnFestivalInfoReq(id);
    server.Settle();
  }

  ProtoBuf::FestivalNotify Notice(int id) {
    ProtoBuf::FestivalNotify notice;
    notice.mutable_data().set_festival_id(static_cast<uint32_t>(id));
    return notice;
  }

  // Which login days of the open festival are reached.
  List<bool> Reached() const {
    List<bool> days;
    for (const auto& day : festivals.CurFestivalInfo->festival().festival_login().login_list()) days.Add(day.finish());
    return days;
  }

  FestivalMgr& festivals = FestivalMgr::Inst();
};

TEST_F(Festivals, IconsComeAndGoWithTheFestivalsAndTheirTabsCarryRedPoints) {
  // At login the Lantern Fair runs: its icon is up and its state was read silently.
  ASSERT_TRUE(festivals.FestivalDict.Contains(kLantern));
  ASSERT_TRUE(festivals.FestivalDict.Contains(kHarvest));  // announced a day before, it shows as coming
  const auto label = [&](int id) {
    return (*festivals.FestivalDict.Find(id))->GetComponentInChildren<sp2dUILabel>(Inactive::Include);
  };
  // A coming festival says so; a running one is named, as every entry of the menu is.
  EXPECT_EQ(label(kHarvest)->GetText(), "Soon");
  EXPECT_TRUE(label(kHarvest)->IsActiveSelf());
  EXPECT_EQ(label(kLantern)->GetText(), "Lantern Fair");
  EXPECT_TRUE(label(kLantern)->IsActiveSelf());
  EXPECT_FALSE(player.Shows(WinID::Festival));
  // Day one is reached and the exchange open; one errand is still to do.
  EXPECT_THAT(*festivals.RedPointDict.Find(kLantern), ElementsAre(kGreetings, kExchange));

  const auto icons = [&] {
    int count = 0;
    for (const Ref<Node>& node : (*festivals.FestivalDict.Find(kLantern))->Parent()->Children()) {
      if (node->GetComponent<FestivalIconData>() && node->IsActiveSelf()) ++count;
    }
    return count;
  };
  EXPECT_EQ(icons(), 2);
  const auto row = ConfigMgr::GetFestivalFestivalCfg(kLantern);
  const auto picture = (*festivals.FestivalDict.Find(kLantern))->GetComponentInChildren<Sprite>(Inactive::Include);
  EXPECT_EQ(picture->SpriteName(), row->icon);
  EXPECT_FALSE(picture->IsGrey()) << "a running festival's icon is in colour";

  // An hour later the Harvest Moon begins, its icon in the place of the coming one; at midnight the Lantern Fair
  // ends and its icon goes.
  Clock::Simulate(DateTime(2024, 5, 15, 13, 0, 1));
  RunSeconds(2);
  ASSERT_TRUE(festivals.FestivalDict.Contains(kHarvest));
  EXPECT_EQ(label(kHarvest)->GetText(), "Harvest Moon") << "it runs";
  EXPECT_EQ(icons(), 2);
  Clock::Simulate(DateTime(2024, 5, 16, 0, 0, 1));
  RunSeconds(2);
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern));
  EXPECT_TRUE(festivals.FestivalDict.Contains(kHarvest));
}

// A list that names festivals the table lacks, as many as a frame holds, adds no icon and holds nothing up.
TEST_F(Festivals, AListOfFestivalsTheTableLacksAddsNoIcon) {
  const int before = festivals.FestivalDict.Count();
  ProtoBuf::FestivalListRsp list;
  for (uint32_t id = 1; id <= 5'000; ++id) list.open_list().Add(900000000 + id);
  list.wait_list().Add(kHarvest);
  server.Push(list);
  player.Settle();
  EXPECT_EQ(festivals.FestivalDict.Count(), before);
  EXPECT_TRUE(festivals.FestivalDict.Contains(kHarvest));
  EXPECT_TRUE(Logged("the festival list names festival 900000001, which the festival table lacks"));
  EXPECT_TRUE(Logged("... and 4,997 more like it"));
  TakeErrors();
}

TEST_F(Festivals, ATapOpensTheFestivalAndItsTabsFollowWhatTheServerEnabled) {
  const Ref<Node> icon = *festivals.FestivalDict.Find(kLantern);
  player.Tap(icon);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(festivals.CurFestivalInfo);
  EXPECT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kLantern));
  EXPECT_TRUE(player.Shows(WinID::Festival));
  const auto tabs = [&] {
    List<int> ids;
    for (const auto& tab : festivals.GetFestivalTabs(kLantern)) ids.Add(tab->list);
    return ids;
  };
  EXPECT_THAT(tabs(), ElementsAre(kGreetings, kErrands, kExchange, kMarket, kBargain, kGhosts, kTopUp));
  // A page that the server did not enable has no tab.
  const auto state = festivals.CurFestivalInfo;
  festivals.CurFestivalInfo = New<ProtoBuf::FestivalInfoRsp>(*state);
  festivals.CurFestivalInfo->mutable_festival() = ProtoBuf::FestivalInfo();
  festivals.CurFestivalInfo->mutable_festival().set_festival_id(kLantern);
  festivals.CurFestivalInfo->mutable_festival().mutable_festival_mission().set_item_id(kErrands);
  EXPECT_THAT(tabs(), ElementsAre(kErrands));
  festivals.CurFestivalInfo = state;
  EXPECT_FALSE(festivals.GetRedPointState(kGreetings)) << "the first tab was chosen";
  EXPECT_TRUE(festivals.GetRedPointState(kExchange));
  festivals.SetRedPointFalse(kExchange);
  EXPECT_FALSE(festivals.GetRedPointState(kExchange));

  // A start broadcast makes the state answers silent again until the next tap.
  ProtoBuf::FestivalBroadcast start;
  start.set_festival_id(kHarvest);
  start.set_status(1);
  server.Push(start);
  server.Settle();
  EXPECT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kLantern));

  // The jump of an NPC's link needs a running festival.
  start.set_status(3);
  server.Push(start);
  EXPECT_FALSE(festivals.JumpFestival(kHarvest, 700110004));
  EXPECT_FALSE(festivals.JumpFestival(4242, 1)) << "no such festival";
  EXPECT_TRUE(festivals.JumpFestival(kLantern, static_cast<int>(kExchange)));
  EXPECT_EQ(festivals.CurJumpItemId, static_cast<int>(kExchange));

  // An end broadcast of the open festival closes its window and takes its icon; of another only the icon.
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  ProtoBuf::FestivalBroadcast end;
  end.set_festival_id(kHarvest);
  end.set_status(2);
  server.Push(end);
  player.Settle();
  EXPECT_FALSE(festivals.FestivalDict.Contains(kHarvest));
  EXPECT_TRUE(player.Shows(WinID::Festival));
  end.set_festival_id(kLantern);
  server.Push(end);
  player.Settle();
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern));
  EXPECT_FALSE(player.Shows(WinID::Festival));
  EXPECT_TRUE(festivals.CurFestivalInfo) << "kept";
}

TEST_F(Festivals, ANoticeMergesWhatTheStateHoldsPassesOverTheRestAndRedraws) {
  Open(kLantern);
  int redrawn = 0;
  const auto page = New<Object>();
  festivals.RefreshAction = {page.Get(), [&redrawn] { ++redrawn; }};
  ProtoBuf::FestivalNotify notice = Notice(kLantern);
  auto& login = notice.mutable_data().mutable_festival_login();
  login.set_item_id(kGreetings);
  login.login_list().Add(Day(4242, true, true));  // a day the state does not hold
  login.login_list().Add(Day(700120001, true, true));
  auto& exchange = notice.mutable_data().mutable_festival_exchange();
  exchange.set_item_id(kExchange);
  auto& entry = exchange.exchange_list().Emplace();
  entry.set_operate_id(700130001);
  entry.set_count(2);
  entry.set_can_get(false);
  server.Push(notice);
  const auto& stored = festivals.CurFestivalInfo->festival();
  EXPECT_TRUE(stored.festival_login().login_list()[0].is_get());
  EXPECT_EQ(stored.festival_exchange().exchange_list()[0].count(), 2u);
  EXPECT_EQ(redrawn, 1);

  // A notice of another festival only counts for red points.
  server.Push(Notice(kHarvest));
  EXPECT_EQ(redrawn, 1);
  festivals.RefreshAction = nullptr;
}

TEST_F(Festivals, APageAlreadyMarkedLeavesTheOthersOfTheNoticeToBeJudgedAndRechargeIsMarkedOnce) {
  festivals.RedPointDict.Set(kLantern, List<int>{static_cast<int>(kGreetings)});
  ProtoBuf::FestivalNotify notice = Notice(kLantern);
  auto& login = notice.mutable_data().mutable_festival_login();
  login.set_item_id(kGreetings);
  login.login_list().Add(Day(700120001, true, false));
  notice.mutable_data().mutable_festival_mission().set_item_id(kErrands);  // no errands left: its reward is due
  auto& recharge = notice.mutable_data().mutable_festival_recharge();
  recharge.set_item_id(700110005);
  recharge.mutable_recharge().set_diamond(30);
  recharge.mutable_recharge().set_rate(15);
  festivals.NotifyRedPoint(notice);
  festivals.NotifyRedPoint(notice);
  EXPECT_THAT(*festivals.RedPointDict.Find(kLantern), ElementsAre(kGreetings, kErrands, 700110005));

  // A mission list with one errand undone, or the reward taken, gives no point.
  festivals.RedPointDict.Set(kLantern, {});
  ProtoBuf::FestivalNotify errands = Notice(kLantern);
  auto& mission = errands.mutable_data().mutable_festival_mission();
  mission.set_item_id(kErrands);
  mission.mission_list().Emplace().set_finish(false);
  festivals.NotifyRedPoint(errands);
  EXPECT_TRUE(festivals.RedPointDict.Find(kLantern)->IsEmpty());
}

TEST_F(Festivals, AtMidnightTheNextLoginDayIsReachedAndTheOpenFestivalHearsOfIt) {
  Clock::Simulate(DateTime(2024, 5, 15, 13, 0, 1));
  RunSeconds(2);
  Open(kHarvest);
  ASSERT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kHarvest));
  EXPECT_THAT(Reached(), ElementsAre(true, false, false));
  festivals.FestivalItemId = 700110004;
  festivals.FestivalOperateId = 700120002;  // not reached yet: refused
  festivals.GetFestivalReward();
  server.Settle();
  EXPECT_FALSE(festivals.CurFestivalInfo->festival().festival_login().login_list()[1].is_get());
  Clock::Simulate(DateTime(2024, 5, 15, 23, 59, 58));
  RunSeconds(1);
  EXPECT_THAT(Reached(), ElementsAre(true, false, false));
  Clock::Simulate(DateTime(2024, 5, 16, 0, 0, 1));
  RunSeconds(2);
  EXPECT_THAT(Reached(), ElementsAre(true, true, false));

  // A claim of a reached day is taken once; its answer says so each time, and the state follows.
  festivals.FestivalItemId = 700110004;
  festivals.FestivalOperateId = 700120002;
  festivals.GetFestivalReward();
  server.Settle();
  EXPECT_TRUE(festivals.CurFestivalInfo->festival().festival_login().login_list()[1].is_get());
  festivals.GetFestivalReward();
  server.Settle();
  EXPECT_THAT(player.Alert(), testing::Not(testing::IsEmpty()));
}

// A festival runs from the very second of its start up to, not into, the second of its end: the sandbox's answer is
// judged at each edge with the clock standing on it.
TEST_F(Festivals, AFestivalRunsFromTheSecondItStartsUpToTheSecondItEnds) {
  struct Edge {
    int festival;
    DateTime at;
    bool runs;
  };
  const Edge edges[] = {
      {kHarvest, DateTime(2024, 5, 15, 12, 59, 59), false},
      {kHarvest, DateTime(2024, 5, 15, 13, 0, 0), true},
      {kLantern, DateTime(2024, 5, 15, 23, 59, 59), true},
      {kLantern, DateTime(2024, 5, 16, 0, 0, 0), false},
  };
  server.Mute<ProtoBuf::FestivalInfoReq>();
  std::optional<bool> running;
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.at.ToString());
    // What the last jump of the clock started or ended has been told, and the client's own readings are asked.
    RunSeconds(2);
    server.Settle();
    running.reset();
    festivals.OnInitInfoEvent = [&](const ProtoBuf::FestivalInfoRsp& reply) { running = reply.has_festival(); };
    server.ForgetRequests();  // such as the client's own reading of a festival that has just begun
    festivals.OnFestivalInfoReq(edge.festival);
    const SandboxRequest asked = server.Expect(ProtoBuf::FestivalInfoReq::kRequest);
    ASSERT_EQ(Decode<ProtoBuf::FestivalInfoReq>(asked.body).festival_id(), static_cast<uint32_t>(edge.festival));
    // Answered within one frame, whose clock stands still on the edge.
    server.Later(0, [&] {
      Clock::Simulate(edge.at);
      server.Answer(asked);
    });
    server.Settle();
    EXPECT_EQ(running, edge.runs);
  }
  festivals.OnInitInfoEvent = nullptr;
}

// A role's login days are the days on which it plays while the festival runs, not the days since the festival began:
// one that first comes two days in, or after two weeks, has its first day only, and the next at midnight.
TEST_F(Festivals, LoginDaysCountTheDaysTheRolePlaysNotThoseSinceTheFestivalBegan) {
  Open(kLantern);  // running since the first of the month
  ASSERT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kLantern));
  EXPECT_THAT(Reached(), ElementsAre(true, false, false));

  Clock::Simulate(DateTime(2024, 5, 17, 9, 0, 0));
  RunSeconds(2);
  Open(kHarvest);
  EXPECT_THAT(Reached(), ElementsAre(true, false, false));
  festivals.FestivalItemId = 700110004;
  festivals.FestivalOperateId = 700120003;
  festivals.GetFestivalReward();
  server.Settle();
  EXPECT_FALSE(festivals.CurFestivalInfo->festival().festival_login().login_list()[2].is_get());
  EXPECT_THAT(player.Alert(), Not(testing::IsEmpty()));
  Clock::Simulate(DateTime(2024, 5, 18, 0, 0, 1));
  RunSeconds(2);
  EXPECT_THAT(Reached(), ElementsAre(true, true, false));
}

TEST_F(Festivals, TheRechargeRateHoldsForADayAfterOpeningUntilThePresentIsEarned) {
  const uint64_t now = GameData::Inst().CurTime();
  festivals.RechargeRate = 15;
  festivals.RechargePresentDiamond = 0;
  festivals.RechargeOpenTime = now - 86400;
  EXPECT_EQ(festivals.GetRechargeRate(), 15u);
  festivals.RechargeOpenTime = now - 86401;
  EXPECT_EQ(festivals.GetRechargeRate(), 0u);
  festivals.RechargeOpenTime = now + 10;
  EXPECT_EQ(festivals.GetRechargeRate(), 15u);
  festivals.RechargePresentDiamond = 40;
  EXPECT_EQ(festivals.GetRechargeRate(), 0u);
}

// A page's claim button in its three states: its press, its grey, its caption and its colours.
TEST_F(Festivals, AClaimButtonShowsWhetherItCanBePressedAndWhetherItWasTaken) {
  const Ref<Node> node = Node::Create("Claim");
  node->AddComponent<BoxCollider>();
  const Ref<Button> button = node->AddComponent<Button>();
  const Ref<Sprite> face = Node::Create("Face", node)->AddComponent<PlainSprite>();
  const Ref<sp2dUILabel> caption = Node::Create("Caption", node)->AddComponent<sp2dUILabel>();
  enum State { kCanGet, kCannotGet, kGot };
  struct Case {
    State state;
    bool changeText, pressable;
    std::string text;
  };
  for (const Case& c : {Case{kGot, true, false, "Claimed"}, Case{kCanGet, true, true, "Claim"},
                        Case{kCannotGet, false, false, "Claim"}, Case{kGot, false, false, "Claim"}}) {
    SCOPED_TRACE(c.state);
    if (c.state == kCanGet) festivals.BtnCanGet(button, caption, c.changeText);
    if (c.state == kCannotGet) festivals.BtnCannotGet(button, caption, c.changeText);
    if (c.state == kGot) festivals.BtnIsGot(button, caption, c.changeText);
    EXPECT_EQ(button->IsClickable(), c.pressable);
    EXPECT_EQ(face->IsGrey(), !c.pressable);
    EXPECT_EQ(caption->GetText(), c.text);
    EXPECT_EQ(caption->GetColor(), c.pressable ? WelfareData::GreenColor : WelfareData::GrayColor);
    EXPECT_EQ(caption->EffectColor(), c.pressable ? WelfareData::GreenEffectColor : WelfareData::GrayEffectColor);
  }
  node->Destroy();
}

TEST_F(Festivals, DiscountsAreTextsInTenthsAndPricesRoundUp) {
  struct Case {
    int price, off;
    std::string text;
    int paid;
  };
  for (const Case& c : {Case{100, 85, "8.5", 85}, Case{99, 80, "8", 80}, Case{1000, 15, "1.5", 150},
                        Case{3, 50, "5", 2}, Case{0, 100, "10", 0}}) {
    SCOPED_TRACE(c.text);
    int paid = -1;
    EXPECT_EQ(festivals.GetPriceOff(c.price, c.off, paid), c.text);
    EXPECT_EQ(paid, c.paid);
  }
}

TEST_F(Festivals, EveryPageOfANoticeMergesIntoTheOpenFestivalAndItsEntriesTheStateLacksArePassedOver) {
  Open(kLantern);
  const uint64_t now = GameData::Inst().CurTime();
  ProtoBuf::FestivalNotify notice = Notice(kLantern);
  auto& data = notice.mutable_data();
  auto& errands = data.mutable_festival_mission();
  errands.set_is_get(true);
  errands.mission_list().Emplace().set_operate_id(4242);
  auto& errand = errands.mission_list().Emplace();
  errand.set_operate_id(700140002);
  errand.set_count(7);
  errand.set_finish(true);
  auto& market = data.mutable_festival_snatch();
  market.set_operate_id(700150003);
  market.set_status(1);
  market.snatch_list().Emplace().set_operate_id(4242);
  auto& running = market.snatch_list().Emplace();
  running.set_operate_id(700150002);
  running.good_list().Emplace().set_goods_id(4242);
  auto& bought = running.good_list().Emplace();
  bought.set_goods_id(700160002);
  bought.set_buy_num(2);
  auto& sale = data.mutable_festival_purchase().mutable_purchase();
  sale.set_discount(30);
  sale.set_finish(true);
  sale.set_open_time(now - 60);
  sale.set_refrsh_times(2);
  auto& rate = data.mutable_festival_recharge().mutable_recharge();
  rate.set_diamond(40);
  rate.set_finish(true);
  rate.set_open_time(now - 5);
  rate.set_operate_id(700190001);
  rate.set_rate(15);
  rate.set_refrsh_times(1);
  data.mutable_festival_ghost().set_buy_num(2);
  server.Push(notice);

  const auto& stored = festivals.CurFestivalInfo->festival();
  EXPECT_TRUE(stored.festival_mission().is_get());
  for (const auto& kept : stored.festival_mission().mission_list()) {
    if (kept.operate_id() != 700140002) continue;
    EXPECT_EQ(kept.count(), 7u);
    EXPECT_TRUE(kept.finish());
  }
  const auto& periods = stored.festival_snatch().snatch_list();
  ASSERT_EQ(periods.Count(), 3);
  EXPECT_EQ(periods[2].status(), 1u) << "the notice's own period";
  EXPECT_EQ(periods[1].good_list()[1].goods_id(), 700160002u);
  EXPECT_EQ(periods[1].good_list()[1].buy_num(), 2u);
  const auto& kept = stored.festival_purchase().purchase();
  EXPECT_EQ(kept.discount(), 30u);
  EXPECT_TRUE(kept.finish());
  EXPECT_EQ(kept.open_time(), now - 60);
  EXPECT_EQ(kept.refrsh_times(), 2u);
  const auto& keptRate = stored.festival_recharge().recharge();
  EXPECT_EQ(keptRate.diamond(), 40u);
  EXPECT_TRUE(keptRate.finish());
  EXPECT_EQ(keptRate.open_time(), now - 5);
  EXPECT_EQ(keptRate.operate_id(), 700190001u);
  EXPECT_EQ(keptRate.rate(), 15u);
  EXPECT_EQ(keptRate.refrsh_times(), 1u);
  EXPECT_EQ(festivals.RechargeRate, 15u);
  EXPECT_EQ(festivals.RechargePresentDiamond, 40u);
  EXPECT_EQ(festivals.RechargeOpenTime, now - 5);
  EXPECT_EQ(stored.festival_ghost().buy_num(), 2u);
}

// The glow says that some tab has a reward the player has not looked at; a tap on the icon puts it out.
TEST_F(Festivals, AFestivalsIconGlowsForANewRewardOnlyAndATapPutsItOut) {
  const auto glows = [&](int id) {
    return (*festivals.FestivalDict.Find(id))->GetComponentInChildren<PathMove>(Inactive::Include)->IsActiveSelf();
  };
  EXPECT_TRUE(glows(kLantern)) << "its first day and its exchange wait";
  EXPECT_FALSE(glows(kHarvest));
  player.Tap(*festivals.FestivalDict.Find(kLantern));
  server.Settle();
  player.Settle();
  EXPECT_FALSE(glows(kLantern));
  player.Close(WinID::Festival);

  // Nothing to take: a day reached and taken, one not reached, an errand's reward taken, an exchange used up, and
  // present rates without diamonds, without a rate or already taken.
  struct Rate {
    uint32_t diamond, rate;
    bool finish;
  };
  for (const Rate& r : {Rate{0, 15, false}, Rate{30, 0, false}, Rate{30, 15, true}}) {
    ProtoBuf::FestivalNotify notice = Notice(kLantern);
    auto& login = notice.mutable_data().mutable_festival_login();
    login.set_item_id(kGreetings);
    login.login_list().Add(Day(700120001, true, true));
    login.login_list().Add(Day(700120002, false, false));
    auto& errands = notice.mutable_data().mutable_festival_mission();
    errands.set_item_id(kErrands);
    errands.set_is_get(true);
    auto& exchange = notice.mutable_data().mutable_festival_exchange();
    exchange.set_item_id(kExchange);
    exchange.exchange_list().Emplace().set_can_get(false);
    auto& recharge = notice.mutable_data().mutable_festival_recharge();
    recharge.set_item_id(kTopUp);
    recharge.mutable_recharge().set_diamond(r.diamond);
    recharge.mutable_recharge().set_rate(r.rate);
    recharge.mutable_recharge().set_finish(r.finish);
    server.Push(notice);
  }
  EXPECT_FALSE(glows(kLantern));
  EXPECT_THAT(*festivals.RedPointDict.Find(kLantern), ElementsAre(kExchange)) << "the exchange's tab was not chosen";

  // The exchange again is no news; the day's reward is.
  ProtoBuf::FestivalNotify again = Notice(kLantern);
  again.mutable_data().mutable_festival_exchange().set_item_id(kExchange);
  again.mutable_data().mutable_festival_exchange().exchange_list().Emplace().set_can_get(true);
  server.Push(again);
  EXPECT_FALSE(glows(kLantern));
  again.mutable_data().mutable_festival_login().set_item_id(kGreetings);
  again.mutable_data().mutable_festival_login().login_list().Add(Day(700120002, true, false));
  server.Push(again);
  EXPECT_TRUE(glows(kLantern));
}

TEST_F(Festivals, ADiscountIsAskedForByFestivalAndPageAndARefusalIsShown) {
  Open(kLantern);
  festivals.FestivalItemId = static_cast<int>(kTopUp);
  festivals.OnFestivalDiscountReq();
  const auto asked = server.Expect<ProtoBuf::FestivalDiscountReq>();
  EXPECT_EQ(asked.festival_id(), static_cast<uint32_t>(kLantern));
  EXPECT_EQ(asked.item_id(), kTopUp);
  server.Settle();
  EXPECT_EQ(player.Alert(), "Done.") << "a first opening costs nothing";
  ProtoBuf::FestivalDiscountRsp refused;
  refused.set_result(static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK));
  server.Push(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("iamond"));

  // The Harvest Moon, only announced at noon, takes no claim yet.
  player.Close(WinID::Msg);
  festivals.CurFestivalInfo->mutable_festival().set_festival_id(kHarvest);
  festivals.FestivalItemId = 700110004;
  festivals.FestivalOperateId = 700120001;
  festivals.GetFestivalReward();
  server.Settle();
  EXPECT_THAT(player.Alert(), testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr("Done"))));
}

// A new login starts the festivals afresh: nothing of the last one's state, jump or rate stays, and the silent
// reading of the running festival gives back the rate the player has drawn.
TEST_F(Festivals, ANewLoginForgetsTheLastOnesStateAndReadsTheRunningFestivalsRateAgain) {
  Open(kLantern);
  festivals.FestivalItemId = static_cast<int>(kTopUp);
  festivals.OnFestivalDiscountReq();
  server.Settle();
  const uint32_t drawn = festivals.RechargeRate;
  ASSERT_GT(drawn, 0u);
  festivals.CurJumpItemId = static_cast<int>(kExchange);
  festivals.RedPointDict.Set(4242, List<int>{1});
  festivals.RechargeRate = 99;
  festivals.RechargePresentDiamond = 5;
  EnterAgainAs(Role());
  EXPECT_FALSE(festivals.CurFestivalInfo);
  EXPECT_EQ(festivals.CurJumpItemId, 0);
  EXPECT_FALSE(festivals.RedPointDict.Contains(4242));
  EXPECT_EQ(festivals.RechargeRate, drawn);
  EXPECT_EQ(festivals.RechargePresentDiamond, 0u);
  EXPECT_EQ(festivals.GetRechargeRate(), drawn);
}

}  // namespace

// The running festival opens from its icon on the main screen, with what it asks for.
SWEEP_WINDOW(Festival) {
  player.Tap(*FestivalMgr::Inst().FestivalDict.Find(kLantern));
  server.Settle();
  return nullptr;
}

}  // namespace kelm
