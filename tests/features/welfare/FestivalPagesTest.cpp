// The festival window and its seven pages, each built from a state that the test sets on the Lantern Festival the
// sandbox runs (or on the Harvest Moon, which runs for years): what each page shows and which presses it takes. The
// tests' clock starts on 2024-05-15 at noon, twelve hours before the Lantern Festival ends.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/festival/FestivalSell.h"
#include "features/welfare/festival/UIFestival.h"
#include "protocol/Attributes.h"
#include "protocol/Festivals.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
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

class FestivalPages : public InWorld {
 protected:
  // The Lantern Festival's window, on the state its icon brought.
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

  uint32_t Now() { return GameData::Inst().CurTime(); }

  FestivalMgr& festivals = FestivalMgr::Inst();
};

TEST_F(FestivalPages, TheWindowPlaysItsEffectOnceALoginStartsOnAJumpedTabAndTakesATabsPointForGood) {
  OpenTheWindow();
  EXPECT_TRUE(player.Find("efx_festival_lantern"));
  EXPECT_TRUE(player.Find("tab700110003/Point")) << "the exchange is open";
  player.Tap("tab700110003");
  EXPECT_FALSE(player.Find("tab700110003/Point"));
  EXPECT_TRUE(player.Find("Inner"));
  player.Close(WinID::Festival);

  // A jump to the ghost hunt's tab starts there, without the inner well; the next opening starts at the first tab.
  EXPECT_TRUE(festivals.JumpFestival(kLantern, 700110008));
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

  // The errands: money shown as money, an equipment named where no item has the id, and no claim for no errands.
  auto& errands = State().mutable_festival_mission();
  Show(kMission);
  EXPECT_THAT(Texts(), Contains("Spend 50.00 diamonds on the festival."));
  EXPECT_THAT(Texts(), Contains("Gather 3 of Paper Lantern."));
  EXPECT_THAT(Texts(), Contains("March with Iron Sword in the parade.")) << "no item has the id: the equipment";
  EXPECT_EQ(Text("errand700140001/Progress"), "[00FF00]5/5[-]");
  EXPECT_EQ(Text("errand700140003/Progress"), "[FF0000]0.00/50.00[-]");
  player.Shot("festival/errands");
  EXPECT_FALSE(Clickable("ClaimAll"));
  EXPECT_TRUE(player.Find("Reward/Box")) << "the page's reward is a box";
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

TEST_F(FestivalPages, AnExchangeShortOfItsIngredientsIsRefusedInTheBagsWords) {
  OpenTheWindow();
  Show(kExchange);
  player.Tap("recipe700130002/Swap");
  player.Tap("OK");
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "You do not have that many.");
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
  EXPECT_THAT(Texts(), Contains("On sale now: 2024/5/10/0~2024/5/15/18"));
  EXPECT_THAT(Texts(), Contains("Coming: 2024/5/15/18~2024/5/16/0"));
  player.Shot("festival/market");
  // 100 at 85 per cent: 85, and 15 % off.
  EXPECT_EQ(Text("period700150002/goods700160001/Price0"), "85");
  EXPECT_EQ(Text("period700150002/goods700160001/Off0"), "15% off");
  EXPECT_TRUE(Clickable("period700150002/goods700160001/Buy"));
  EXPECT_FALSE(Clickable("period700150001/goods700160001/Buy")) << "a past market";
  EXPECT_FALSE(Clickable("period700150003/goods700160002/Buy")) << "a coming market";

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
  player.Shot("festival/ghost-hunt");
  auto& hunt = State().mutable_festival_ghost();
  hunt.set_own_idx(2);
  hunt.ghost_list()[0].set_count(9);
  hunt.set_buy_num(3);
  Show(kGhost);
  EXPECT_THAT(Texts(), Contains("My place: 2"));
  EXPECT_THAT(Texts(), Contains("Ghosts caught: 9"));
  EXPECT_FALSE(Clickable("BuyBait")) << "three of three";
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
}

// The rate lasts 86399 seconds after its opening, and no longer than the festival: the nearer end counts down.
TEST_F(FestivalPages, TheTopUpRateCountsDownToTheNearerOfItsDayAndTheFestivalsEnd) {
  OpenTheWindow();
  auto& rate = State().mutable_festival_recharge().mutable_recharge();
  Show(kRecharge);
  EXPECT_TRUE(player.Find("OpenRate"));
  EXPECT_FALSE(player.Find("TopUp"));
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
  EXPECT_THAT(Texts(), Contains("Full price: 980 diamonds"));

  // Opened two hours ago, for 48 hours: its hours in the description, the discount and the price to pay.
  sale.set_open_time(Now() - 7200);
  sale.set_discount(80);
  Show(kSell);
  EXPECT_THAT(Texts(), Contains("The offer lasts 48 hours from its opening."));
  EXPECT_THAT(Texts(), Contains("20% off"));
  EXPECT_THAT(Texts(), Contains("Price: 784 diamonds"));
  EXPECT_EQ(Text("Opened/Countdown"), "[FF0000]45:59:59[-]");
  EXPECT_TRUE(Clickable("Opened/Buy"));
  EXPECT_EQ(Text("Opened/Buy"), "Buy");
  RunSeconds(1);
  player.Shot("festival/harvest-dress");

  // Every draw used: the buy stays, the draw takes no press.
  sale.set_refrsh_times(2);
  Show(kSell);
  EXPECT_TRUE(Clickable("Opened/Buy"));
  player.Tap("Opened/Redraw");
  EXPECT_THAT(player.Alert(), IsEmpty());
  sale.set_refrsh_times(0);
  Show(kSell);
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
  sale.set_finish(true);
  Show(kSell);
  EXPECT_EQ(Text("Opened/Buy"), "Bought");
  EXPECT_FALSE(Clickable("Opened/Buy"));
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

  // Leaving the page gives the model back.
  Show(kLogin);
  EXPECT_EQ(page->ModelIndex(), -1);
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
  // The Harvest Moon is only announced at noon; started by hand, its state comes and its window opens.
  ASSERT_EQ(gm({"700100002", "1"}), 0u);
  ASSERT_TRUE(festivals.FestivalDict.Contains(kHarvest));
  player.Tap(*festivals.FestivalDict.Find(kHarvest));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Festival));
  EXPECT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kHarvest));
}

}  // namespace
}  // namespace kelm
