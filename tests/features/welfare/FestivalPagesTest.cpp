// The festival window and its seven pages, each built from a state that the test sets on the Lantern Fair the
// sandbox runs (or on the Harvest Moon, which runs for years): what each page shows and which presses it takes. The
// tests' clock starts on 2024-05-15 at noon, twelve hours before the Lantern Fair ends.
#include <gmock/gmock.h>

#include <set>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Festival.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/festival/FestivalMission.h"
#include "features/welfare/festival/FestivalRank.h"
#include "features/welfare/festival/FestivalRushBuy.h"
#include "features/welfare/festival/FestivalSell.h"
#include "features/welfare/festival/UIFestival.h"
#include "protocol/Attributes.h"
#include "protocol/Festivals.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kLantern = 700100001;
constexpr int kHarvest = 700100002;
enum Kind { kLogin = 1, kMission, kExchange, kRushBuy, kSell, kGhost, kRecharge };
// The pages' templates, as the server's requests name them.
constexpr uint32_t kGreetings = 700110001;
constexpr uint32_t kHarvestGreetings = 700110004;
constexpr uint32_t kErrands = 700110002;
constexpr uint32_t kRecipes = 700110003;
constexpr uint32_t kMarket = 700110006;
constexpr uint32_t kBargain = 700110007;
constexpr uint32_t kHunt = 700110008;
constexpr int kFestivalLink = 10003;  // the function type that jumps into a festival, at an item
constexpr uint32_t kTopUp = 700110009;
constexpr uint32_t kHarvestDress = 700110010;
constexpr uint32_t kHarvestTopUp = 700110005;

// What the sandbox's answers show.
constexpr char kDone[] = "Done.";
constexpr char kNotThere[] = "That is not ready yet.";
constexpr char kNotNow[] = "That is not on offer at this time.";
constexpr char kNoMore[] = "There are none left for you.";
constexpr char kTooFewDiamonds[] = "You do not have enough diamonds.";
constexpr char kTaken[] = "That reward is taken already.";
constexpr char kTooFewItems[] = "Not enough materials.";

class FestivalPages : public InWorld {
 protected:
  // The Lantern Fair's window, on the state its icon brought.
  void OpenTheWindow(int festival = kLantern) {
    if (festival == kHarvest) {
      Clock::Simulate(DateTime(2024, 5, 15, 13, 0, 1));
      RunSeconds(2);
    }
    player.Tap(*festivals.FestivalDict.Find(festival));
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Festival));
    server.ForgetRequests();
  }

  Ref<UIFestival> Window() { return player.Window<UIFestival>(WinID::Festival); }
  ProtoBuf::FestivalInfo& State() { return festivals.CurFestivalInfo->mutable_festival(); }

  // Shows a page of the stored state, as choosing its tab does.
  void Show(int kind) {
    Window()->ShowPanel(kind);
    player.Settle();
  }

  std::string Text(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto label = node ? node->GetComponentInChildren<sp2dUILabel>(Inactive::Include) : nullptr;
    return label ? label->GetText() : std::string("(not shown)");
  }

  bool Clickable(std::string_view what) {
    const Ref<Node> node = player.Find(what);
    const auto button = node ? node->GetComponent<Button>() : nullptr;
    return button && button->IsClickable();
  }

  std::vector<std::string> Texts() { return player.Texts(WinID::Festival); }

  // The places of the market periods that the list shows.
  List<int> InView() {
    List<int> places;
    const auto page = Window()->GetNode()->GetComponentInChildren<FestivalRushBuy>();
    if (!page) return places;
    for (const auto& row : page->GetNode()->GetComponentInChildren<ListItemContainer>()->GetAllShow()) {
      places.Add(row->m_Index);
    }
    return places;
  }

  // Which parts of the page show, each named with whether it should.
  void ExpectShown(std::initializer_list<std::pair<const char*, bool>> parts) {
    for (const auto& [part, shown] : parts) EXPECT_EQ(player.Find(part) != nullptr, shown) << part;
  }

  // The shown texts of each cell of a kind, in their order.
  template <class Cell>
  List<List<std::string>> Cells(std::string_view page) {
    List<List<std::string>> cells;
    for (const auto& cell : player.Find(page)->GetComponentsInChildren<Cell>(Inactive::Skip)) {
      auto& texts = cells.Emplace();
      for (const auto& label : cell->GetNode()->template GetComponentsInChildren<sp2dUILabel>(Inactive::Skip)) {
        texts.Add(label->GetText());
      }
    }
    return cells;
  }

  uint32_t Now() { return GameData::Inst().CurTime(); }

  uint32_t Diamonds() { return GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND); }
  void SetDiamonds(uint32_t diamonds) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, diamonds);
    server.Settle();
    player.Settle();
  }
  static int Held(int itemId) { return BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All); }

  // What the server's answer to a press showed; the message before it is taken off first.
  std::string Press(std::string_view what) {
    UIMgr::Inst().Close(WinID::Msg);
    player.Tap(what);
    return Answer();
  }
  std::string Answer() {
    server.Settle();
    player.Settle();
    return player.Alert();
  }
  // A claim or purchase sent as a page sends it, for what no button of the page would send.
  std::string Ask(uint32_t item, uint32_t operate = 0, uint32_t goods = 0) {
    UIMgr::Inst().Close(WinID::Msg);
    festivals.FestivalItemId = item;
    festivals.FestivalOperateId = operate;
    festivals.FestivalGoodsId = goods;
    festivals.GetFestivalReward();
    return Answer();
  }
  std::string Draw(uint32_t item) {
    UIMgr::Inst().Close(WinID::Msg);
    festivals.FestivalItemId = item;
    festivals.OnFestivalDiscountReq();
    return Answer();
  }

  FestivalMgr& festivals = FestivalMgr::Inst();
};

TEST_F(FestivalPages, TheWindowPlaysItsEffectOnceALoginStartsOnAJumpedTabAndTakesATabsPointForGood) {
  OpenTheWindow();
  EXPECT_TRUE(player.Find("efx_festival_lantern"));
  // The festival's own background, loaded before the tabs came.
  const auto background = player.Find("UIFestival/Background")->GetComponent<PicLoadUI>();
  EXPECT_EQ(background->loadPath, "UI/Texture/festival_lantern");
  EXPECT_TRUE(background->sprPortrail()->GetTexture());
  EXPECT_TRUE(player.Find("tab700110003/Point")) << "the exchange is open";
  ExpectShown({{"tab700110001/Chosen", true},
               {"tab700110001/Normal", false},
               {"tab700110003/Chosen", false},
               {"tab700110003/Normal", true}});
  player.Tap("tab700110003");
  EXPECT_FALSE(player.Find("tab700110003/Point"));
  ExpectShown({{"tab700110001/Chosen", false},
               {"tab700110001/Normal", true},
               {"tab700110003/Chosen", true},
               {"tab700110003/Normal", false}});
  EXPECT_TRUE(player.Find("Inner"));
  player.Close(WinID::Festival);

  // A jump to the ghost hunt's tab, as a function link makes it, starts there, without the inner well; the next
  // opening starts at the first tab.
  EXPECT_TRUE(NpcMultiFunction::exec(kFestivalLink, Format("{0},700110008", kLantern)));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  EXPECT_EQ(Window()->CurId, kGhost);
  EXPECT_FALSE(player.Find("Inner"));
  EXPECT_EQ(festivals.CurJumpItemId, 0);
  EXPECT_FALSE(player.Find("efx_festival_lantern")) << "played already in this login";
  EXPECT_FALSE(player.Find("tab700110003/Point")) << "a chosen tab's point stays off";
  player.Close(WinID::Festival);
  OpenTheWindow();
  EXPECT_EQ(Window()->CurId, kLogin);
  EXPECT_TRUE(player.Find("Inner"));
  // A jump to a tab the festival lacks starts at the first.
  player.Close(WinID::Festival);
  EXPECT_TRUE(festivals.JumpFestival(kLantern, 700110005));
  server.Settle();
  player.Settle();
  EXPECT_EQ(Window()->CurId, kLogin);
  player.Close(WinID::Festival);

  // After a new login the effect plays again.
  EnterAgainAs(Role());
  OpenTheWindow();
  EXPECT_TRUE(player.Find("efx_festival_lantern"));
}

TEST_F(FestivalPages, LoginDaysAndErrandsLightTheirButtonsOnlyWhenDue) {
  OpenTheWindow();
  auto& days = State().mutable_festival_login().login_list();
  ASSERT_EQ(days.Count(), 3);
  days[0].set_finish(true);
  days[0].set_is_get(true);
  days[1].set_finish(true);
  days[1].set_is_get(false);
  days[2].set_finish(false);
  Show(kLogin);
  EXPECT_EQ(Text("day700120001/Claim"), "Claimed");
  EXPECT_FALSE(Clickable("day700120001/Claim"));
  EXPECT_TRUE(Clickable("day700120002/Claim"));
  EXPECT_EQ(Text("day700120003/Claim"), "Claim");
  EXPECT_FALSE(Clickable("day700120003/Claim"));
  player.Tap("day700120002/Claim");
  const auto claim = server.Expect<ProtoBuf::FestivalRewardReq>();
  EXPECT_EQ(claim.operate_id(), 700120002u);
  EXPECT_EQ(claim.item_id(), 700110001u);
  // A claimed day that is claimable again (a new festival's state), or not reached, reads "Claim" again.
  days[0].set_is_get(false);
  days[1].set_finish(false);
  days[1].set_is_get(true);
  Show(kLogin);
  days[1].set_is_get(false);
  Show(kLogin);
  EXPECT_EQ(Text("day700120001/Claim"), "Claim");
  EXPECT_TRUE(Clickable("day700120001/Claim"));
  EXPECT_EQ(Text("day700120002/Claim"), "Claim");
  EXPECT_FALSE(Clickable("day700120002/Claim"));

  // The errands: money shown as money, an equipment named where no item has the id, and no claim for no errands.
  auto& errands = State().mutable_festival_mission();
  Show(kMission);
  EXPECT_THAT(Texts(), Contains("Spend 50.00 diamonds on the festival."));
  EXPECT_THAT(Texts(), Contains("Gather 3 of Paper Lantern."));
  EXPECT_THAT(Texts(), Contains("March with Iron Sword in the parade.")) << "no item has the id: the equipment";
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Light the lanterns", "Feast of the lanterns"}));
  EXPECT_EQ(Text("errand700140001/Progress"), "[00FF00]5/5[-]");
  EXPECT_EQ(Text("errand700140003/Progress"), "[FF0000]0.00/50.00[-]");
  player.Shot("festival/errands");
  EXPECT_FALSE(Clickable("ClaimAll"));
  EXPECT_TRUE(player.Find("Reward/Box")) << "the page's reward is a box";
  // An errand that the table lacks shows nothing, in a row that showed another errand before.
  errands.mission_list()[0].set_operate_id(4242);
  Show(kMission);
  const auto unknown = Cells<FestivalMissionItem>("Mission").First();
  EXPECT_THAT(unknown, testing::ElementsAre("", "", ""));
  errands.mission_list().Clear();
  Show(kMission);
  EXPECT_FALSE(Clickable("ClaimAll")) << "no errands is not all done";

  // A notice that finishes the last errand lights the claim at once; the rows keep their progress.
  player.Close(WinID::Festival);
  OpenTheWindow();
  Show(kMission);
  const std::string before = Text("errand700140003/Progress");
  ProtoBuf::FestivalNotify notice;
  notice.mutable_data().set_festival_id(kLantern);
  auto& news = notice.mutable_data().mutable_festival_mission();
  news.set_item_id(700110002);
  auto& last = news.mission_list().Emplace();
  last.set_operate_id(700140003);
  last.set_count(5000);
  last.set_finish(true);
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(Clickable("ClaimAll"));
  EXPECT_EQ(Text("errand700140003/Progress"), before);
  server.ForgetRequests();
  player.Tap("ClaimAll");
  EXPECT_EQ(server.Expect<ProtoBuf::FestivalRewardReq>().item_id(), 700110002u);
}

// A reached day gives its box (Day 1: two healing draughts). With every grid taken the draughts go onto a stack of
// theirs with room; with no room at all the day says so and stays to be claimed.
TEST_F(FestivalPages, AClaimedDayGivesItsBoxOrWithNoRoomForItStaysToBeClaimed) {
  constexpr uint32_t kDraught = 180101001;
  constexpr uint32_t kDayOne = 700120001;
  constexpr uint32_t kIronSword = 190201001;
  SandboxBag& bag = SandboxBag::Of(server);
  while (const std::optional<int> place = bag.FreePlace()) {
    ProtoBuf::ItemProtoInfo piece = SandboxBag::Piece(kIronSword);
    piece.set_index(*place);
    bag.Put(server, piece);
  }
  server.Settle();
  OpenTheWindow(kHarvest);
  const int before = Held(kDraught);
  EXPECT_EQ(Ask(kHarvestGreetings, kDayOne), "Your bag is full.") << "the starting draughts are bound, the day's not";
  EXPECT_EQ(Held(kDraught), before);
  Show(kLogin);
  EXPECT_TRUE(Clickable("day700120001/Claim")) << "a refused day is still to be claimed";

  // A stack of the day's kind with room in a full bag takes them.
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(kDraught);
  stack.set_item_num(27);
  stack.set_index(bag.Grids());
  bag.Put(server, stack);
  server.Settle();
  player.Settle();
  ASSERT_FALSE(bag.FreePlace());
  EXPECT_EQ(Ask(kHarvestGreetings, kDayOne), kDone);
  EXPECT_EQ(Held(kDraught), before + 29);
  EXPECT_EQ(bag.items.at(bag.Grids()).item_num(), 29u);
  EXPECT_EQ(Ask(kHarvestGreetings, kDayOne), kTaken) << "given once";
  EXPECT_EQ(Held(kDraught), before + 29);
}

TEST_F(FestivalPages, AnExchangeReadsIngredientPlusIngredientEqualsPrizeAndAsksFirst) {
  OpenTheWindow();
  auto& recipes = State().mutable_festival_exchange().exchange_list();
  ASSERT_EQ(recipes.Count(), 2);
  recipes[1].set_can_get(false);
  Show(kExchange);
  const Ref<Node> row = player.Find("recipe700130002");
  ASSERT_TRUE(row);
  // What the row shows, in its order: two ingredients, their symbols and the prize; the last slots and symbols empty.
  List<std::string> shown;
  for (const auto& label : row->GetComponentsInChildren<sp2dUILabel>(Inactive::Skip)) shown.Add(label->GetText());
  EXPECT_THAT(shown, testing::ElementsAre("[FF0000]0[-]/2", "+", testing::StartsWith("[00FF00]"), "=", "", "",
                                          "Used 0 of 1", "Exchange"));
  const auto slots = row->GetComponentsInChildren<BaseItemUi>(Inactive::Include);
  ASSERT_EQ(slots.Count(), 5);
  EXPECT_THAT((List<bool>{slots[0]->IsShown(), slots[1]->IsShown(), slots[2]->IsShown(), slots[3]->IsShown(),
                          slots[4]->IsShown()}),
              testing::ElementsAre(true, true, true, false, false));
  EXPECT_FALSE(Clickable("recipe700130002/Swap")) << "the server closed it";
  EXPECT_TRUE(Clickable("recipe700130001/Swap"));
  EXPECT_EQ(Text("recipe700130001/Swap"), "Exchange") << "the button keeps its own text";

  // Declining the confirmation sends nothing.
  player.Tap("recipe700130001/Swap");
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::FestivalRewardReq>(), 0);
  player.Tap("recipe700130001/Swap");
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::FestivalRewardReq>().operate_id(), 700130001u);
}

TEST_F(FestivalPages, AnExchangeShortOfItsIngredientsIsRefusedForWantOfMaterials) {
  OpenTheWindow();
  Show(kExchange);
  player.Tap("recipe700130002/Swap");
  player.Tap("OK");
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), kTooFewItems);
  EXPECT_THAT(Texts(), Contains("Used 0 of 1"));
}

TEST_F(FestivalPages, OnlyTheRunningMarketSellsAndItsStockFollowsTheServer) {
  OpenTheWindow();
  auto& market = State().mutable_festival_snatch();
  auto& periods = market.snatch_list();
  ASSERT_EQ(periods.Count(), 3);
  EXPECT_EQ(periods[1].status(), 1u) << "the second market runs at noon";
  // Past, past, running, coming: the list scrolls to the running one.
  periods.Insert(0, periods[0]);
  periods[0].set_operate_id(4242);
  periods[0].set_status(2);
  Show(kRushBuy);
  EXPECT_THAT(Texts(), Contains("On sale now: 10 May 2024, 00:00 to 15 May 2024, 18:00"));
  EXPECT_THAT(Texts(), Contains("Coming: 15 May 2024, 18:00 to 16 May 2024, 00:00"));
  EXPECT_EQ(Text("period700150001/Ended"), "Ended: 1 May 2024, 00:00 to 10 May 2024, 00:00");
  ExpectShown({{"period700150002/OnSale", true}, {"period700150002/Ended", false}, {"period700150002/Coming", false}});
  player.Shot("festival/market");
  // 100 at 85 per cent: 85, and 15 % off.
  EXPECT_EQ(Text("period700150002/goods700160001/Price0"), "85");
  EXPECT_EQ(Text("period700150002/goods700160001/Off0"), "15% off");
  EXPECT_TRUE(Clickable("period700150002/goods700160001/Buy"));
  EXPECT_FALSE(Clickable("period700150001/goods700160001/Buy")) << "a past market";
  EXPECT_FALSE(Clickable("period700150003/goods700160002/Buy")) << "a coming market";

  EXPECT_THAT(InView(), Contains(2));
  // With nothing running, the list scrolls to the first coming market.
  periods[0].set_status(3);
  periods[2].set_status(2);
  Show(kRushBuy);
  EXPECT_THAT(InView(), Contains(0));
  periods[0].set_status(2);

  // A row that shows another status shows that status alone.
  periods[2].set_status(3);
  Show(kRushBuy);
  ExpectShown({{"period700150002/OnSale", false}, {"period700150002/Ended", false}, {"period700150002/Coming", true}});
  periods[2].set_status(1);

  // Stock gone, or the limit reached: no buying.
  periods[2].good_list()[0].set_buy_num(2);
  periods[2].good_list()[1].set_tol_num(0);
  Show(kRushBuy);
  EXPECT_FALSE(Clickable("period700150002/goods700160001/Buy"));
  EXPECT_FALSE(Clickable("period700150002/goods700160002/Buy"));
  EXPECT_TRUE(Clickable("period700150002/goods700160003/Buy"));

  // A stock update of another festival, or of goods the state lacks, changes nothing; one of this page redraws it.
  ProtoBuf::FestivalSnatchUpdate update;
  update.set_festival_id(kHarvest);
  update.set_operate_id(700150002);
  update.set_goods_id(700160003);
  update.set_num(0);
  server.Push(update);
  update.set_festival_id(kLantern);
  update.set_goods_id(4242);
  server.Push(update);
  player.Settle();
  EXPECT_TRUE(Clickable("period700150002/goods700160003/Buy"));
  update.set_goods_id(700160003);
  server.Push(update);
  player.Settle();
  EXPECT_EQ(Text("period700150002/goods700160003/Left2"), "Left: 0");
  EXPECT_FALSE(Clickable("period700150002/goods700160003/Buy"));

  // A press buys at once, naming the period and the goods.
  server.ForgetRequests();
  periods[2].good_list()[0].set_buy_num(0);
  Show(kRushBuy);
  player.Tap("period700150002/goods700160001/Buy");
  const auto buy = server.Expect<ProtoBuf::FestivalRewardReq>();
  EXPECT_EQ(buy.operate_id(), 700150002u);
  EXPECT_EQ(buy.goods_id(), 700160001u);
  EXPECT_EQ(buy.item_id(), 700110006u);
}

TEST_F(FestivalPages, TheGhostHuntRanksFromItsSecondEntryAndSellsItsBaitUpToTheDaysNumber) {
  OpenTheWindow();
  Show(kGhost);
  EXPECT_THAT(Texts(), Contains("My place: Not\nranked"));
  EXPECT_THAT(Texts(), Contains("No. 1"));
  EXPECT_THAT(Texts(), Contains("Mirela Dunn"));
  EXPECT_THAT(Texts(), Contains("Today: 0/3"));
  EXPECT_TRUE(Clickable("BuyBait"));
  EXPECT_EQ(Text("BuyBait"), "Buy");
  EXPECT_EQ(Text("BuyPrice"), "20");
  EXPECT_THAT(Texts(), Contains("The best hunters win a Ghostlight Charm."));
  // The ranking leaves out the own entry that heads the list.
  EXPECT_THAT(Cells<FestivalRankItem>("Rank"), testing::ElementsAre(testing::ElementsAre("No. 1", "Mirela Dunn", "12"),
                                                                    testing::ElementsAre("No. 2", "Osk Harl", "7"),
                                                                    testing::ElementsAre("No. 3", "Tamsin Vey", "2")));
  player.Shot("festival/ghost-hunt");
  auto& hunt = State().mutable_festival_ghost();
  hunt.set_own_idx(2);
  hunt.ghost_list()[0].set_count(9);
  hunt.set_buy_num(3);
  Show(kGhost);
  EXPECT_THAT(Texts(), Contains("My place: 2"));
  EXPECT_THAT(Texts(), Contains("Ghosts caught: 9"));
  EXPECT_FALSE(Clickable("BuyBait")) << "three of three";
  EXPECT_EQ(Text("BuyBait"), "Buy");
  hunt.set_buy_num(4);  // the button tests the number itself, not beyond it
  Show(kGhost);
  EXPECT_TRUE(Clickable("BuyBait"));

  player.Tap("Preview");
  EXPECT_THAT(Texts(), Contains("Place 1"));
  EXPECT_THAT(Texts(), Contains("Places 2 to 3"));
  EXPECT_THAT(Texts(), Contains("Places 4 to 10"));
  player.Shot("festival/ghost-hunt-rewards");
  player.Tap("ClosePreview");
  EXPECT_FALSE(player.Find("PreviewPanel"));
  player.Tap("Preview");
  Show(kGhost);
  EXPECT_FALSE(player.Find("PreviewPanel")) << "the page built again starts without it";
}

// The rate lasts 86399 seconds after its opening, and no longer than the festival: the nearer end counts down.
TEST_F(FestivalPages, TheTopUpRateCountsDownToTheNearerOfItsDayAndTheFestivalsEnd) {
  OpenTheWindow();
  auto& rate = State().mutable_festival_recharge().mutable_recharge();
  Show(kRecharge);
  const auto step = [this](bool opened) {
    ExpectShown({{"OpenRate", !opened},
                 {"Bottle", !opened},
                 {"Unknown", !opened},
                 {"TopUp", opened},
                 {"Rate", opened},
                 {"Left/Countdown", opened},
                 {"TitleText", opened},
                 {"Present", opened},
                 {"RedrawCost", opened},
                 {"RedrawDiamond", opened},
                 {"Right/Redraws", opened}});
  };
  step(false);
  EXPECT_FALSE(Clickable("ClaimPresent"));
  player.Shot("festival/top-up-unopened");

  // The festival ends at midnight; the seconds to it are read off the client's clock as the page reads them.
  const auto toTheEnd = [this] { return DateTime(2024, 5, 16).UnixSeconds() - Now(); };
  const auto hms = [](int64_t s) { return Format("[FF0000]{0:D2}:{1:D2}:{2:D2}[-]", s / 3600, s / 60 % 60, s % 60); };
  struct Case {
    DateTime now;
    int openedAgo;
    bool toTheFestivalsEnd;
  };
  const Case cases[] = {
      {DateTime(2024, 5, 15, 12, 0, 0), 23 * 3600, false},  // a day's end comes first: 3599 seconds
      {DateTime(2024, 5, 15, 23, 30, 0), 3600, true},       // the festival's end comes first: half an hour
      {DateTime(2024, 5, 15, 23, 59, 0), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    Clock::Simulate(c.now);
    rate.set_open_time(Now() - c.openedAgo);
    rate.set_rate(15);
    Show(kRecharge);
    EXPECT_EQ(Text("Left/Countdown"), hms(c.toTheFestivalsEnd ? toTheEnd() : 86399 - c.openedAgo));
    EXPECT_TRUE(Clickable("TopUp"));
  }
  EXPECT_EQ(Text("Rate"), "x1.5");
  step(true);
  player.Shot("festival/top-up-counting");
  Clock::Simulate(DateTime(2024, 5, 15, 12, 0, 0));
  rate.set_open_time(Now() - 86399);
  Show(kRecharge);
  EXPECT_EQ(Text("Left/Countdown"), "The offer has ended");
  EXPECT_FALSE(Clickable("TopUp"));

  // Counted down to nothing, the offer ends without a word from the server.
  rate.set_open_time(Now() - 86397);
  Show(kRecharge);
  EXPECT_TRUE(Clickable("TopUp"));
  RunSeconds(3);
  EXPECT_EQ(Text("Left/Countdown"), "The offer has ended");
  EXPECT_FALSE(Clickable("TopUp"));
  EXPECT_EQ(Text("TopUp"), "Top up");

  // Earned: the present waits to be claimed; once claimed, the claim greys.
  rate.set_open_time(Now() - 60);
  rate.set_diamond(30);
  Show(kRecharge);
  EXPECT_EQ(Text("Left/Countdown"), "[00FF00]Topped up[-]");
  EXPECT_TRUE(Clickable("ClaimPresent"));
  EXPECT_FALSE(Clickable("TopUp"));
  rate.set_finish(true);
  Show(kRecharge);
  EXPECT_EQ(Text("ClaimPresent"), "Claimed");
  // A state that is not opened (a new festival's) shows the claim as a claim again.
  const ProtoBuf::FestivalRechargeProto opened = rate;
  rate.set_open_time(0);
  Show(kRecharge);
  EXPECT_EQ(Text("ClaimPresent"), "Claim");
  EXPECT_FALSE(Clickable("ClaimPresent"));
  step(false);
  rate = opened;

  // With every draw used the draw button takes no press, though it shows.
  rate.set_diamond(0);
  rate.set_finish(false);
  rate.set_refrsh_times(2);
  Show(kRecharge);
  EXPECT_THAT(Texts(), Contains("Draws left: 0/2"));
  server.ForgetRequests();
  player.Tap("RedrawCost/Redraw");
  EXPECT_THAT(player.Alert(), IsEmpty());
  rate.set_refrsh_times(1);
  Show(kRecharge);
  player.Tap("RedrawCost/Redraw");
  EXPECT_EQ(player.Alert(), "Draw the rate again for 10 diamonds?");
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::FestivalDiscountReq>(), 0);

  // Leaving the page stops its countdown; coming back starts it from the stored times.
  const std::string counting = Text("Left/Countdown");
  Show(kLogin);
  RunSeconds(2);
  Show(kRecharge);
  EXPECT_NE(Text("Left/Countdown"), counting);
  EXPECT_THAT(Text("Left/Countdown"), testing::StartsWith("[FF0000]11:59:"));
}

TEST_F(FestivalPages, TheDiscountSaleShowsItsHoursItsPriceAndItsWindowAndWearsACostumeOnACopy) {
  OpenTheWindow(kHarvest);
  auto& sale = State().mutable_festival_purchase().mutable_purchase();
  ASSERT_EQ(sale.operate_id(), 700180002u);
  // The dress shows on a copy of the player, whose own look stays.
  const uint32_t ownFashion = GameData::playerProperty()->f_fashion.id;
  Show(kSell);
  const auto page = player.Find("Sell")->GetComponent<FestivalSell>();
  EXPECT_NE(page->ModelIndex(), -1);
  EXPECT_EQ(GameData::playerProperty()->f_fashion.id, ownFashion);
  EXPECT_THAT(Texts(), Contains("Full price: 300 diamonds"));

  // Counted down to its end, it is over without a word from the server.
  sale.set_open_time(Now() - 48 * 3600 + 3);
  Show(kSell);
  EXPECT_TRUE(Clickable("Opened/Buy"));
  EXPECT_FALSE(player.Find("Opened/Over"));
  RunSeconds(3);
  EXPECT_TRUE(player.Find("Opened/Over"));
  EXPECT_FALSE(player.Find("Opened/Countdown"));
  EXPECT_FALSE(Clickable("Opened/Buy"));
  EXPECT_EQ(Text("Opened/Buy"), "Buy");
  EXPECT_FALSE(Clickable("Opened/Redraw")) << "no draw once it is over";

  // Opened two hours ago, for 48 hours: its hours in the description, the discount and the price to pay.
  sale.set_open_time(Now() - 7200);
  sale.set_discount(80);
  Show(kSell);
  EXPECT_THAT(Texts(), Contains("The offer lasts 48 hours from its opening."));
  EXPECT_THAT(Texts(), Contains("20% off"));
  EXPECT_THAT(Texts(), Contains("Price: 240 diamonds"));
  EXPECT_EQ(Text("Opened/Countdown"), "[FF0000]45:59:59[-]");
  EXPECT_TRUE(Clickable("Opened/Buy"));
  EXPECT_EQ(Text("Opened/Buy"), "Buy");
  RunSeconds(1);
  player.Shot("festival/harvest-dress");

  // Every draw used: the buy stays, the draw is grey and takes no press.
  sale.set_refrsh_times(2);
  Show(kSell);
  EXPECT_TRUE(Clickable("Opened/Buy"));
  EXPECT_FALSE(Clickable("Opened/Redraw"));
  sale.set_refrsh_times(0);
  Show(kSell);
  EXPECT_TRUE(Clickable("Opened/Redraw"));
  player.Tap("Opened/Redraw");
  EXPECT_EQ(player.Alert(), "Draw the discount again for 20 diamonds?");
  server.ForgetRequests();
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::FestivalDiscountReq>(), 0);
  player.Tap("Opened/Redraw");
  player.Tap("OK");
  EXPECT_EQ(server.Expect<ProtoBuf::FestivalDiscountReq>().item_id(), 700110010u);
  Show(kSell);

  // The buy names the sale's row, whatever another page left in the shared request.
  festivals.FestivalOperateId = 4242;
  server.ForgetRequests();
  player.Tap("Opened/Buy");
  const auto buy = server.Expect<ProtoBuf::FestivalRewardReq>();
  EXPECT_EQ(buy.operate_id(), 700180002u);
  EXPECT_EQ(buy.item_id(), 700110010u);
  Show(kSell);

  // Opened fifty hours ago: over. Bought: the bought look.
  sale.set_open_time(Now() - 50 * 3600);
  Show(kSell);
  EXPECT_TRUE(player.Find("Opened/Over"));
  EXPECT_FALSE(Clickable("Opened/Buy"));
  EXPECT_FALSE(Clickable("Opened/Redraw")) << "over";
  sale.set_finish(true);
  Show(kSell);
  EXPECT_EQ(Text("Opened/Buy"), "Bought");
  EXPECT_FALSE(Clickable("Opened/Buy"));
  EXPECT_FALSE(Clickable("Opened/Redraw")) << "bought";
  const Ref<sp2dUILabel> caption = player.Find("Opened/Redraw")->GetComponentInChildren<sp2dUILabel>();
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->GetColor(), Color(UIUtility::uiLabel_color)) << "its words grey with it";
  EXPECT_FALSE(player.Find("Opened/Over")) << "bought, not over";
  EXPECT_EQ(Text("Opened/Countdown"), "Bought");

  // A sale with no time limit has no hours and no countdown: only buy, then bought.
  sale.set_operate_id(700180003);
  sale.set_finish(false);
  Show(kSell);
  EXPECT_FALSE(player.Find("Opened/Hours"));
  EXPECT_FALSE(player.Find("Opened/Countdown"));
  EXPECT_EQ(Text("Opened/Buy"), "Buy");
  EXPECT_TRUE(Clickable("Opened/Buy"));
  sale.set_finish(true);
  Show(kSell);
  EXPECT_EQ(Text("Opened/Buy"), "Bought");
  EXPECT_FALSE(Clickable("Opened/Buy"));
  sale.set_operate_id(700180002);
  Show(kSell);
  ExpectShown({{"Opened/Hours", true}, {"Opened/HoursBack", true}});

  // Leaving the page gives the model back.
  Show(kLogin);
  EXPECT_EQ(page->ModelIndex(), -1);
}

// The sale's prize shows as its kind: a box in the slots, a dress or a weapon's look on a copy of the player, or a
// mount on the model.
TEST_F(FestivalPages, TheSalesPrizeIsABoxInItsSlotsOrALookOrAMountOnTheModel) {
  OpenTheWindow(kHarvest);
  auto& sale = State().mutable_festival_purchase().mutable_purchase();
  const auto self = GameData::playerProperty();
  const uint32_t ownDress = self->f_fashion.id;
  const uint32_t ownWeapon = self->f_fashionweapon.id;
  struct Case {
    uint32_t row;
    bool onTheModel;
    uint32_t dress;  // worn by the copy, where the prize is a look
    uint32_t weapon;
  };
  const Case cases[] = {
      {700180002, true, 7600201, ownWeapon},
      {700180001, false, 0, 0},
      {700180004, true, ownDress, 7600201 + self->prof()},
      {700180005, true, 0, 0},
      {700180001, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    sale.set_operate_id(c.row);
    Show(kSell);
    const auto page = player.Find("Sell")->GetComponent<FestivalSell>();
    EXPECT_EQ(player.Find("Sell/Model") != nullptr, c.onTheModel);
    EXPECT_EQ(player.Find("Sell/Prize") != nullptr, !c.onTheModel);
    EXPECT_EQ(page->ModelIndex() != -1, c.onTheModel);
    if (!c.onTheModel) {
      // The box holds items and no money, so no coin takes its first slot.
      const auto slots = player.Find("Sell/Prize")->GetComponentsInChildren<BaseItemUi>();
      ASSERT_FALSE(slots.IsEmpty());
      EXPECT_TRUE(slots[0]->mItem) << "the first slot is the box's item";
    }
    if (c.dress != 0) {
      ASSERT_TRUE(page->ModelLooks());
      EXPECT_EQ(page->ModelLooks()->f_fashion.id, c.dress);
      EXPECT_EQ(page->ModelLooks()->f_fashionweapon.id, c.weapon);
    }
  }
  EXPECT_EQ(self->f_fashion.id, ownDress);
  EXPECT_EQ(self->f_fashionweapon.id, ownWeapon);

  // A box with any money at all, however little, shows it first, before its items.
  BoxSonConfig coins{.id = 650204003, .goldminNum = 1};
  coins.item = {{.minNum = "5", .id = "180101001"}};
  ConfigMgr::Inst().BoxSon.Put(coins);
  sale.set_operate_id(700180001);
  Show(kSell);
  const auto slots = player.Find("Sell/Prize")->GetComponentsInChildren<BaseItemUi>();
  ASSERT_GE(slots.Count(), 2);
  EXPECT_FALSE(slots[0]->mItem) << "the money";
  EXPECT_TRUE(slots[1]->mItem) << "then the item";
}

// The errands' reward shows as its kind: a box, diamonds, bound diamonds, coins in gold, silver and copper, or a
// title; an errand that names a monster names it.
TEST_F(FestivalPages, TheErrandsRewardShowsAsItsKindAndAnErrandNamesItsMonster) {
  OpenTheWindow();
  struct Case {
    uint32_t page;
    const char* shown;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {700110011, "Reward/Diamonds", {"50"}},      {700110002, "Reward/Box", {}},
      {700110012, "Reward/BoundDiamonds", {"30"}}, {700110013, "Reward/Coins", {"102", "3", "4"}},
      {700110014, "Reward/Title", {"Title:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    State().mutable_festival_mission().set_item_id(c.page);
    Show(kMission);
    for (const char* panel :
         {"Reward/Box", "Reward/Diamonds", "Reward/BoundDiamonds", "Reward/Coins", "Reward/Title"}) {
      EXPECT_EQ(player.Find(panel) != nullptr, std::string_view(panel) == c.shown) << panel;
    }
    const Ref<Node> reward = player.Find(c.shown);
    ASSERT_TRUE(reward);
    List<std::string> texts;
    for (const auto& label : reward->GetComponentsInChildren<sp2dUILabel>(Inactive::Skip)) texts.Add(label->GetText());
    EXPECT_THAT(texts, testing::IsSupersetOf(c.texts));
  }
  EXPECT_THAT(Texts(), Contains(testing::HasSubstr("Wolfbane")));
  EXPECT_THAT(Texts(), Contains("Drive off the Grey Howler 2 times."));
}

// A festival whose errands give diamonds, bound diamonds, coins or a title gives it when its errands are done, and
// only once.
TEST_F(FestivalPages, TheErrandsRewardOfEachKindIsGivenOnce) {
  constexpr uint32_t kTitle = 3100103;
  SetDiamonds(200);
  OpenTheWindow();
  player.Tap("tab700110006");
  ASSERT_EQ(Press("period700150002/goods700160001/Buy"), kDone);
  ASSERT_EQ(Press("period700150002/goods700160001/Buy"), kDone) << "170 diamonds spent: every errand is done";
  const std::string pages = ConfigMgr::GetFestivalFestivalCfg(kLantern)->list;
  ASSERT_FALSE(SandboxTitles::Of(server).owned.contains(kTitle));
  const struct {
    uint32_t page;
    PlayerAttr purse;
    uint32_t gain;
  } cases[] = {
      {700110011, PlayerAttr::P_DIAMOND, 50},
      {700110012, PlayerAttr::P_DIAMOND_BIND, 30},
      {700110013, PlayerAttr::P_GOLD, 1020304},
      {700110014, PlayerAttr::P_GOLD, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The fair's errands are this page's.
    ConfigMgr::GetFestivalFestivalCfg(kLantern)->list = ReplaceAll(pages, ToText(kErrands), ToText(c.page));
    const uint32_t before = GameData::playerProperty()->GetAttr(c.purse);
    EXPECT_EQ(Ask(c.page), kDone);
    EXPECT_EQ(GameData::playerProperty()->GetAttr(c.purse), before + c.gain);
    EXPECT_EQ(Ask(c.page), kTaken);
    EXPECT_EQ(GameData::playerProperty()->GetAttr(c.purse), before + c.gain) << "given once";
  }
  EXPECT_TRUE(SandboxTitles::Of(server).owned.contains(kTitle));
}

// A day-long bargain opened near the festival's end lasts until the end, and a price of 648 at 80 per cent rounds up.
TEST_F(FestivalPages, TheLanternBargainEndsWithTheFestival) {
  OpenTheWindow();
  auto& sale = State().mutable_festival_purchase().mutable_purchase();
  Clock::Simulate(DateTime(2024, 5, 15, 22, 0, 0));
  sale.set_open_time(Now() - 7200);
  sale.set_discount(80);
  Show(kSell);
  EXPECT_THAT(Text("Opened/Countdown"), testing::AnyOf("[FF0000]02:00:00[-]", "[FF0000]02:00:01[-]"))
      << "the festival's end, not 22 hours on";
  EXPECT_THAT(Texts(), Contains("Price: 519 diamonds"));
  Clock::Simulate(DateTime(2024, 5, 15, 12, 0, 0));
  sale.set_open_time(Now() - 30 * 3600);
  Show(kSell);
  EXPECT_TRUE(player.Find("Opened/Over"));
}

// The developer's verb starts or ends a festival at once, whatever its times, and the server keeps to it.
TEST_F(FestivalPages, TheDevelopersVerbStartsAndEndsAFestivalAtOnce) {
  const auto gm = [&](const List<std::string>& args) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), "festival", args);
    server.Settle();
    player.Settle();
    return code;
  };
  EXPECT_NE(gm({"700100001"}), 0u) << "no status";
  EXPECT_NE(gm({"700100001", "4"}), 0u);
  EXPECT_NE(gm({"lantern", "2"}), 0u);
  EXPECT_TRUE(festivals.FestivalDict.Contains(kLantern));
  ASSERT_EQ(gm({"700100001", "2"}), 0u);
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern));
  RunSeconds(2);
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern)) << "the clock does not bring it back";
  festivals.MainInitialized();  // the list that a login asks for
  server.Settle();
  player.Settle();
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern)) << "nor does the list, as running or as coming";
  // The Harvest Moon is only announced at noon; started by hand, its state comes and its window opens.
  ASSERT_EQ(gm({"700100002", "1"}), 0u);
  ASSERT_TRUE(festivals.FestivalDict.Contains(kHarvest));
  player.Tap(*festivals.FestivalDict.Find(kHarvest));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  EXPECT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kHarvest));
  EXPECT_EQ(Ask(kHarvestGreetings, 700120001), kDone) << "the server counts it as running";
}

// The sandbox's market sells the running market's goods at their price, within each role's limit and a stock that
// every role shares; the diamonds spent there finish the feast's errand, whose reward is then taken once.
TEST_F(FestivalPages, TheMarketSellsWithinTheLimitAndTheSharedStockAndItsSpendingFinishesTheFeastErrand) {
  SetDiamonds(200);
  OpenTheWindow();
  player.Tap("tab700110002");
  EXPECT_FALSE(Clickable("ClaimAll"));
  EXPECT_EQ(Ask(kErrands), kNotThere) << "an errand is undone";

  player.Tap("tab700110006");
  const int held = Held(180101001);
  EXPECT_EQ(Press("period700150002/goods700160001/Buy"), kDone);
  EXPECT_EQ(Diamonds(), 115u) << "100 at 85 per cent";
  EXPECT_EQ(Held(180101001), held + 1);
  EXPECT_EQ(Text("period700150002/goods700160001/Left0"), "Left: 9");
  EXPECT_EQ(Text("period700150002/goods700160001/Have0"), "Bought 1/2");
  EXPECT_EQ(Press("period700150002/goods700160001/Buy"), kDone);
  EXPECT_EQ(Diamonds(), 30u);
  EXPECT_EQ(Text("period700150002/goods700160001/Left0"), "Left: 8");
  EXPECT_EQ(Text("period700150002/goods700160001/Have0"), "Bought 2/2");
  EXPECT_FALSE(Clickable("period700150002/goods700160001/Buy"));
  EXPECT_EQ(Ask(kMarket, 700150002, 700160001), kNoMore) << "the role's limit";
  EXPECT_EQ(Press("period700150002/goods700160003/Buy"), kTooFewDiamonds) << "519 for 30";
  EXPECT_EQ(Text("period700150002/goods700160003/Left2"), "Left: 10");
  EXPECT_EQ(Ask(kMarket, 700150003, 700160002), kNotNow) << "a coming market";
  EXPECT_EQ(Ask(kMarket, 700150002, 700160004), kNotThere) << "goods of another market";
  EXPECT_EQ(Diamonds(), 30u);
  EXPECT_EQ(Held(180101001), held + 2);

  // 170 diamonds spent, where the feast asks for 50: every errand is done, and the reward is taken once.
  player.Tap("tab700110002");
  EXPECT_EQ(Text("errand700140003/Progress"), "[00FF00]50.00/50.00[-]");
  EXPECT_EQ(Press("ClaimAll"), kDone);
  EXPECT_EQ(Text("ClaimAll"), "Claimed");
  EXPECT_FALSE(Clickable("ClaimAll"));
  EXPECT_EQ(Ask(kErrands), kTaken);

  // Another role buys from the stock that is left; what the first bought stays its own across logins.
  EnterAgainAs(*server.State<Accounts>().AddRole(Account(), "Brenna", 5, 2));
  SetDiamonds(200);
  OpenTheWindow();
  player.Tap("tab700110006");
  EXPECT_EQ(Text("period700150002/goods700160001/Left0"), "Left: 8");
  EXPECT_EQ(Text("period700150002/goods700160001/Have0"), "Bought 0/2");
  EXPECT_EQ(Press("period700150002/goods700160001/Buy"), kDone);
  EXPECT_EQ(Text("period700150002/goods700160001/Left0"), "Left: 7");
  EnterAgainAs(Role());
  OpenTheWindow();
  player.Tap("tab700110006");
  EXPECT_EQ(Text("period700150002/goods700160001/Left0"), "Left: 7");
  EXPECT_EQ(Text("period700150002/goods700160001/Have0"), "Bought 2/2");
  player.Tap("tab700110002");
  EXPECT_EQ(Text("ClaimAll"), "Claimed");
}

// A bait a day up to the row's number, each one a ghost caught that ranks the hunter (after those who reached the same
// count first); a new day sells three more.
TEST_F(FestivalPages, BaitsSellUpToTheDaysNumberAndEachCatchRanksTheHunter) {
  Clock::Simulate(DateTime(2024, 5, 14, 23, 0, 0));
  RunSeconds(1);
  SetDiamonds(60);  // just enough for three
  OpenTheWindow();
  player.Tap("tab700110008");
  const int held = Held(180170002);
  for (const char* today : {"Today: 1/3", "Today: 2/3"}) {
    EXPECT_EQ(Press("BuyBait"), kDone);
    EXPECT_THAT(Texts(), Contains(today));
  }
  // Two ghosts tie with Tamsin Vey's two, which she caught first: the hunter ranks after her.
  player.Close(WinID::Festival);
  OpenTheWindow();
  player.Tap("tab700110008");
  EXPECT_THAT(Texts(), Contains("My place: 4"));
  EXPECT_EQ(Press("BuyBait"), kDone);
  EXPECT_THAT(Texts(), Contains("Today: 3/3"));
  EXPECT_EQ(Diamonds(), 0u);
  EXPECT_EQ(Held(180170002), held + 3);
  EXPECT_FALSE(Clickable("BuyBait"));
  SetDiamonds(100);
  EXPECT_EQ(Ask(kHunt), kNoMore) << "three of three today";
  EXPECT_EQ(Diamonds(), 100u);

  // Reopened: three ghosts put the hunter third, between seven and two.
  player.Close(WinID::Festival);
  OpenTheWindow();
  player.Tap("tab700110008");
  EXPECT_THAT(Texts(), Contains("My place: 3"));
  EXPECT_THAT(Texts(), Contains("Ghosts caught: 3"));
  EXPECT_THAT(Texts(), Contains("Aldric"));

  // After midnight the day's number starts again.
  Clock::Simulate(DateTime(2024, 5, 15, 0, 0, 1));
  RunSeconds(2);
  EXPECT_THAT(Texts(), Contains("Today: 0/3"));
  EXPECT_TRUE(Clickable("BuyBait"));
  SetDiamonds(19);
  EXPECT_EQ(Press("BuyBait"), kTooFewDiamonds);
  EXPECT_THAT(Texts(), Contains("Today: 0/3"));
  EXPECT_EQ(Diamonds(), 19u);
}

// The top-up rate: opened with a press and drawn again for diamonds while draws are left; a top-up within its day
// earns the package's diamonds times the rate above one as a present, once, and the present is claimed once.
TEST_F(FestivalPages, ATopUpAfterOpeningTheRateEarnsItsPresentOnceAndThePresentIsClaimedOnce) {
  // Sixty diamonds bought in the purchase window, which the page's button opens while the rate is open.
  const auto topUp = [this](bool fromThePage) {
    if (fromThePage) {
      player.Tap("TopUp");
    } else {
      player.Open(WinID::Purchase);
    }
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Purchase));
    player.Tap("package690301001/Buy");
    if (player.Shows(WinID::Alert)) player.Tap("OK");
    server.Settle();
    player.Settle();
    player.Close(WinID::Purchase);
    server.Settle();
    player.Settle();
  };
  SetDiamonds(100);
  OpenTheWindow();
  player.Tap("tab700110009");
  EXPECT_EQ(Ask(kTopUp), kNotThere) << "nothing opened";
  EXPECT_EQ(Press("OpenRate"), kDone);
  EXPECT_TRUE(player.Find("Efx_festival_zhekou"));
  EXPECT_FALSE(player.Find("OpenRate"));
  EXPECT_THAT(Text("Rate"), testing::AnyOf("x1.5", "x2", "x3"));
  EXPECT_THAT(Texts(), Contains("Draws left: 2/2"));
  EXPECT_THAT(Text("Left/Countdown"), testing::StartsWith("[FF0000]11:59:"));
  EXPECT_FALSE(Clickable("ClaimPresent"));
  for (const char* left : {"Draws left: 1/2", "Draws left: 0/2"}) {
    player.Tap("RedrawCost/Redraw");
    player.Tap("OK");
    EXPECT_EQ(Answer(), kDone);
    EXPECT_THAT(Texts(), Contains(left));
  }
  EXPECT_EQ(Diamonds(), 80u);
  EXPECT_EQ(Draw(kTopUp), kNoMore) << "no draws left";
  EXPECT_EQ(Diamonds(), 80u);
  EXPECT_EQ(Ask(kTopUp), kNotThere) << "nothing earned yet";

  const auto& rate = festivals.CurFestivalInfo->festival().festival_recharge().recharge();
  const uint32_t present = 60 * (rate.rate() - 10) / 10;
  topUp(true);
  EXPECT_EQ(rate.diamond(), present);
  EXPECT_EQ(Text("Present"), std::to_string(present));
  EXPECT_EQ(Text("Left/Countdown"), "[00FF00]Topped up[-]");
  ASSERT_TRUE(Clickable("ClaimPresent"));
  topUp(false);
  EXPECT_EQ(Text("Present"), std::to_string(present)) << "earned once";
  const uint32_t held = Diamonds();
  EXPECT_EQ(Press("ClaimPresent"), kDone);
  EXPECT_EQ(Diamonds(), held + present);
  EXPECT_EQ(Text("ClaimPresent"), "Claimed");
  EXPECT_EQ(Ask(kTopUp), kTaken);
  EXPECT_EQ(Draw(kTopUp), kTaken) << "the rate is spent";
  EXPECT_EQ(Diamonds(), held + present);

  // The harvest's rate, opened a day ago to the second, still earns; a second later it would not have.
  player.Close(WinID::Festival);
  OpenTheWindow(kHarvest);
  player.Tap("tab700110005");
  EXPECT_EQ(Press("OpenRate"), kDone);
  const auto& harvest = festivals.CurFestivalInfo->festival().festival_recharge().recharge();
  const int64_t opened = static_cast<int64_t>(harvest.open_time());
  Clock::Simulate(DateTime::FromUnixSeconds(opened + 86401));
  topUp(false);
  EXPECT_EQ(harvest.diamond(), 0u) << "a day and a second after the opening";
  Clock::Simulate(DateTime::FromUnixSeconds(opened + 86400));
  topUp(false);
  EXPECT_EQ(harvest.diamond(), 60 * (harvest.rate() - 10) / 10) << "a day after the opening";
}

// The bargain: bought once at its drawn discount within its window, drawn again while draws are left and it is not
// bought; what the sandbox refuses takes no diamonds.
TEST_F(FestivalPages, TheBargainSellsOnceAtItsDiscountWithinItsWindow) {
  SetDiamonds(100);
  OpenTheWindow();
  player.Tap("tab700110007");
  EXPECT_EQ(Ask(kBargain), kNotThere) << "not opened";
  EXPECT_EQ(Press("OpenOffer"), kDone);
  const auto& sale = festivals.CurFestivalInfo->festival().festival_purchase().purchase();
  std::set<uint32_t> drawn{sale.discount()};
  const auto redraw = [&] {
    player.Tap("Opened/Redraw");
    player.Tap("OK");
    const std::string answer = Answer();
    drawn.insert(sale.discount());
    return answer;
  };
  for (const char* left : {"Draws left: 2/3", "Draws left: 1/3"}) {
    EXPECT_EQ(redraw(), kDone);
    EXPECT_THAT(Texts(), Contains(left));
  }
  EXPECT_EQ(Diamonds(), 80u);
  SetDiamonds(9);
  EXPECT_EQ(redraw(), kTooFewDiamonds);
  EXPECT_THAT(Texts(), Contains("Draws left: 1/3"));
  SetDiamonds(10);  // just enough
  EXPECT_EQ(redraw(), kDone);
  EXPECT_THAT(Texts(), Contains("Draws left: 0/3"));
  EXPECT_EQ(Diamonds(), 0u);
  EXPECT_EQ(Draw(kBargain), kNoMore);
  EXPECT_GT(drawn.size(), 1u) << "a draw draws anew";
  EXPECT_GE(sale.discount(), 50u);
  EXPECT_LE(sale.discount(), 90u);
  EXPECT_EQ(sale.discount() % 5, 0u);
  int toPay = 0;
  festivals.GetPriceOff(648, static_cast<int>(sale.discount()), toPay);
  SetDiamonds(static_cast<uint32_t>(toPay) - 1);
  EXPECT_EQ(Press("Opened/Buy"), kTooFewDiamonds);
  EXPECT_TRUE(Clickable("Opened/Buy"));
  SetDiamonds(1000);
  EXPECT_EQ(Press("Opened/Buy"), kDone);
  EXPECT_EQ(Diamonds(), 1000u - static_cast<uint32_t>(toPay));
  EXPECT_EQ(Text("Opened/Buy"), "Bought");
  EXPECT_EQ(Ask(kBargain), kTaken);
  EXPECT_EQ(Draw(kBargain), kTaken);
  EXPECT_EQ(Diamonds(), 1000u - static_cast<uint32_t>(toPay));

  // The harvest dress lasts 48 hours: at the 48th it is over; a second before, it sells.
  player.Close(WinID::Festival);
  OpenTheWindow(kHarvest);
  player.Tap("tab700110010");
  EXPECT_EQ(Press("OpenOffer"), kDone);
  const int64_t opened =
      static_cast<int64_t>(festivals.CurFestivalInfo->festival().festival_purchase().purchase().open_time());
  Clock::Simulate(DateTime::FromUnixSeconds(opened + 48 * 3600));
  EXPECT_EQ(Ask(kHarvestDress), kNotNow);
  EXPECT_EQ(Diamonds(), 1000u - static_cast<uint32_t>(toPay));
  Clock::Simulate(DateTime::FromUnixSeconds(opened + 48 * 3600 - 1));
  SetDiamonds(1000);
  EXPECT_EQ(Ask(kHarvestDress), kDone);
}

// Claims and exchanges that the sandbox refuses, and requests for pages the festival lacks or a festival that is over.
TEST_F(FestivalPages, TheServerTakesAClaimOnceWhenDueAnExchangeForItsIngredientsAndNothingOfAnotherFestival) {
  // On the festival's first day only the first login day is reached.
  Clock::Simulate(DateTime(2024, 5, 1, 12, 0, 0));
  RunSeconds(1);
  OpenTheWindow();
  EXPECT_EQ(Ask(kGreetings, 700120002), kNotThere) << "day 2 is tomorrow";
  EXPECT_EQ(Press("day700120001/Claim"), kDone);
  EXPECT_EQ(Ask(kGreetings, 700120001), kTaken);
  Clock::Simulate(DateTime(2024, 5, 2, 0, 0, 1));
  RunSeconds(2);
  EXPECT_EQ(Press("day700120002/Claim"), kDone);
  EnterAgainAs(Role());
  OpenTheWindow();
  EXPECT_EQ(Text("day700120002/Claim"), "Claimed") << "kept across logins";
  EXPECT_EQ(Ask(kGreetings, 700120002), kTaken);

  // The exchange wants every ingredient, and takes them; a recipe goes as often as its row allows.
  player.Tap("tab700110003");
  const int draughts = Held(180101002);
  ASSERT_GE(draughts, 1);
  player.Tap("recipe700130002/Swap");
  player.Tap("OK");
  EXPECT_EQ(Answer(), kTooFewItems) << "no paper lanterns";
  EXPECT_THAT(Texts(), Contains("Used 0 of 1"));
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180170001", "2"}), 0u);
  server.Settle();
  player.Settle();
  player.Tap("tab700110003");
  EXPECT_EQ(Cells<BaseItemUi>("recipe700130002").First().First(), "[00FF00]2[-]/2") << "just enough";
  const int charms = Held(180170003);
  player.Tap("recipe700130002/Swap");
  player.Tap("OK");
  EXPECT_EQ(Answer(), kDone);
  EXPECT_EQ(Held(180170003), charms + 1);
  EXPECT_EQ(Held(180170001), 0);
  EXPECT_EQ(Held(180101002), draughts - 1);
  EXPECT_THAT(Texts(), Contains("Used 1 of 1"));
  EXPECT_FALSE(Clickable("recipe700130002/Swap"));
  EXPECT_EQ(Text("recipe700130002/Swap"), "Exchange");
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180170001", "2"}), 0u);
  EXPECT_EQ(Ask(kRecipes, 700130002), kNoMore);
  EXPECT_EQ(Held(180170001), 2);
  EXPECT_EQ(Ask(kRecipes, 4242), kNotThere);

  // Another festival's page, a page of no festival, and a draw for a page that has none.
  EXPECT_EQ(Ask(700110004, 700120001), kNotThere) << "the harvest's greetings";
  EXPECT_EQ(Ask(kHarvestDress), kNotThere);
  EXPECT_EQ(Ask(4242), kNotThere);
  EXPECT_EQ(Draw(kGreetings), kNotThere);
  EXPECT_EQ(Draw(kHarvestTopUp), kNotThere);

  // Once the festival is over, nothing of it.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "festival", {"700100001", "2"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Festival));
  EXPECT_EQ(Ask(kGreetings, 700120003), kNotNow);
  EXPECT_EQ(Draw(kBargain), kNotNow);
}

}  // namespace
}  // namespace kelm
