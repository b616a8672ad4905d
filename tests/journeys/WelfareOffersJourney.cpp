// The single offers from the player's side: the first top-up's button and window, through the store's stand-in to its
// first gift and on to the second step; the legend sale's window opening by itself when the hero levels into a band,
// its remind-later tick holding for that day only, and its package bought and taken; today's offer, which nothing in
// the client shows, shown as its window would be and bought; and the login greeting's posters and news.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Poster.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/notices/UIPoster.h"
#include "features/welfare/offers/UITodayLimit.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class WelfareOffers : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  bool ShownNode(std::string_view path) {
    const Ref<Node> node = player.Find(path);
    return node && node->IsActiveInHierarchy();
  }
};

JOURNEY(WelfareOffers, WelfareFirstTopUpStepsAndTheLegendSaleThatOpensByItself) {
  WelfareData& welfare = WelfareData::Instance();

  // 1. The first top-up's button: step one with its five rewards and the buy caption; the button leads to the
  //    purchase window and starts no payment.
  ASSERT_TRUE(ShownNode("FirstRecharge")) << "the chain has a gift to take";
  player.Tap("FirstRecharge");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::FirstRecharge));
  EXPECT_TRUE(ShownNode("UIFirstRecharge/Step1"));
  EXPECT_FALSE(ShownNode("UIFirstRecharge/Step2"));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), IsSupersetOf({"Top up now", "Iron Sword", "10", "5"}));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Not(Contains("Claim")));
  player.Shot("journey/offers-1-first-topup");
  player.Tap("UIFirstRecharge/Step1/Get");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Purchase));
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0);
  player.Close(WinID::Purchase);

  // 2. A first top-up through the store's stand-in earns the gift, even while the window waits hidden: the step now
  //    takes it, and then shows the next gift with what is still missing.
  player.Close(WinID::FirstRecharge);
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  player.Settle();
  player.Tap("FirstRecharge");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::FirstRecharge));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), Contains("Claim"));
  player.Tap("UIFirstRecharge/Step1/Get");
  server.Settle();
  player.Settle();
  EXPECT_EQ(welfare.FRIndex, 1);
  EXPECT_TRUE(ShownNode("UIFirstRecharge/Step2"));
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), IsSupersetOf({"30.00", "6.00", "24.00 more to go", "Top up now"}));
  EXPECT_EQ(player.Alert(), "Claimed: First top-up.") << "a claim is answered once, and without a refusal";
  player.Shot("journey/offers-2-first-topup-step-two");
  // Topped up to exactly the gift's amount, the gift is earned.
  for (int i = 0; i < 4; ++i) {
    ChargeMgr::Inst().ReqCharge(690301001);
    server.Settle();
    player.Settle();
  }
  EXPECT_THAT(player.Texts(WinID::FirstRecharge), IsSupersetOf({"30.00", "0.00 more to go", "Claim"}));
  player.Close(WinID::FirstRecharge);

  // 3. Levelling into the first legend band opens the sale's window by itself, with the band's eight pieces.
  server.State<Accounts>().legendSalesStart = true;
  Gm("level", {"10"});
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3));
  EXPECT_THAT(player.Texts(WinID::LegendEquip), Contains("Buy for $30.00"));
  player.Shot("journey/offers-3-legend");

  // 4. Ticked, it stays closed for the rest of the day, and opens again on the next.
  player.Tap("UILegendEquip/RemindLater");
  EXPECT_EQ(welfare.GetLegendTip(), Clock::UtcNow().DayOfYear());
  player.Close(WinID::LegendEquip);
  Gm("legend", {"1"});
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "not again today";
  Clock::Simulate(Clock::UtcNow().Date().AddDays(1).AddMinutes(1));
  RunSeconds(2);
  Gm("legend", {"1"});
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3)) << "a new day";
  EXPECT_EQ(welfare.GetLegendTip(), -1);
  EXPECT_FALSE(ShownNode("UILegendEquip/RemindLater/Ticked"));
  // Closed without the tick, it still opens by itself only once that day, as after a restart; its icon opens it.
  player.Close(WinID::LegendEquip);
  Gm("legend", {"1"});
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::LegendEquip)) << "once a day";
  // A top-up of something else leaves the sale's window shut.
  ChargeMgr::Inst().ReqCharge(690301001);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::LegendEquip));
  welfare.ShowLegendView();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::LegendEquip));

  // 5. Bought and taken: the sale is over, its window closes and its icon goes.
  server.ForgetRequests();
  player.Tap("UILegendEquip/Get");
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.legend.low");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::LegendEquip), Contains("Claim"));
  player.Tap("UILegendEquip/Get");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::LegendEquip));
  EXPECT_FALSE(welfare.LegendIcon);
}

// Nothing in the client opens today's offer or runs the login greeting: the journey does what a caller would.
JOURNEY(WelfareOffers, WelfareLoginPostersNewsAndTodaysOffer) {
  // 1. The greeting opens its entries in one pass, two seconds after the main screen is free: the Lantern poster (the
  //    larger priority) first, the welcome over it, the news last, on top.
  LoginSysNotify& greeting = LoginSysNotify::Inst();
  ASSERT_TRUE(greeting.IsReady);
  greeting.AddNotice();
  greeting.AddPoster();
  EXPECT_EQ(greeting.mSysStack.size(), 3u);
  greeting.Notify();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice)) << "the greeting waits two seconds";
  RunSeconds(2);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::AdvanceNotice));
  EXPECT_EQ(UIPoster::CurrentId, 700200001) << "the welcome was the last poster opened";

  // 2. The news: four notices, the first chosen, which has only its picture; a festival's shows its times.
  EXPECT_FALSE(ShownNode("UIAdvanceNotice/Shown/Title"));
  player.Tap("notice1");
  EXPECT_THAT(player.Texts(WinID::AdvanceNotice), Contains("1 May 2024, 00:00 to 16 May 2024, 00:00"));
  EXPECT_TRUE(ShownNode("notice3"));
  RunSeconds(1);  // the picture comes
  player.Shot("journey/offers-6-news");
  player.Tap("UIAdvanceNotice/Close");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::AdvanceNotice));

  // 3. Under it the poster, with its text and rewards once its picture has come.
  ASSERT_TRUE(player.Shows(WinID::Poster));
  RunSeconds(1);
  EXPECT_THAT(player.Texts(WinID::Poster),
              IsSupersetOf({"Welcome to Kelmford! You set out with these in your bag.", "Healing Draught"}));
  // The welcome promises nothing to claim: it shows what a new hero carries.
  for (const auto& reward : ConfigMgr::GetPosterPosterCfg(UIPoster::CurrentId)->reward) {
    EXPECT_GT(BagMgr::Inst().GetBagItemCount(reward.ID), 0) << "the welcome shows item " << reward.ID;
  }
  // Its picture lies in front of the window's card, and its close button in front of the picture.
  const Ref<Node> picture = player.Find("UIPoster/Picture");
  const Ref<Node> close = player.Find("UIPoster/Close");
  ASSERT_TRUE(picture && close);
  EXPECT_LT(picture->Position().z, player.Window<IWin>(WinID::Poster)->GetNode()->Position().z);
  EXPECT_LT(close->Position().z, picture->Position().z);
  player.Shot("journey/offers-7-poster");
  player.Tap("UIPoster/Close");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Poster));
  greeting.AddPoster();
  EXPECT_TRUE(greeting.mSysStack.empty()) << "the day's posters once";

  // 4. Today's offer: its opening keeps it hidden; shown, it asks for the offer, and its button buys, then takes.
  UIMgr::Inst().Open(WinID::TodayLimit);
  EXPECT_FALSE(player.Shows(WinID::TodayLimit));
  const Ref<UITodayLimit> offer = UIMgr::Inst().GetWin<UITodayLimit>(WinID::TodayLimit);
  ASSERT_TRUE(offer);
  offer->SetActive(true);
  offer->InitView();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::TodayLimit), IsSupersetOf({"Buy for $6.00", "Satchel Stitching"}));
  player.Shot("journey/offers-8-today");
  player.Tap("UITodayLimit/Get");
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.offer.today");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::TodayLimit), Contains("Claim"));
  player.Tap("UITodayLimit/Get");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::TodayLimit)) << "taken, the offer is gone";
}

}  // namespace
}  // namespace kelm
