// The welfare pages and the festivals from the player's side: the Gifts window with its tabs, a page with a reward to
// take first, its point put out by a look; a festival announced, begun and ended on the sandbox's clock, its icon
// coming and going in the top menu; the legend equipment's icon counting its sale down; and a package bought through
// the store's stand-in, whose first-purchase bonus is paid once.
#include <gmock/gmock.h>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/windows/UIWelfare.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Festivals.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kOnline = 690102003;
constexpr int kSevenDay = 690102004;
constexpr int kLantern = 700100001;
constexpr int kHarvest = 700100002;

class Welfare : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  // The role has gone up a level, and the server opens the gifts.
  void OpenTheGifts() {
    OpenFunction(640134001);
    player.Settle();
  }

  std::string Tab(int page) { return "item" + std::to_string(page); }
};

JOURNEY(Welfare, WelfareGiftsTabsAFestivalThatComesAndGoesAndTheLegendCountDown) {
  OpenTheGifts();
  WelfareData& welfare = WelfareData::Instance();

  // 1. The online gift has a reward to take, and so has the seven-day sign-in of a new role, which the server tells
  //    at entry: Gifts opens on the first of them, the others in their order after it.
  Gm("welfare", {std::to_string(kOnline)});
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Welfare));
  EXPECT_EQ(welfare.Welfareli[0], kSevenDay);
  EXPECT_EQ(welfare.Welfareli[1], kOnline);
  EXPECT_THAT(player.Texts(WinID::Welfare), IsSupersetOf({"Gifts", "Online gifts", "Seven-day sign-in"}));
  EXPECT_FALSE(welfare.WelfarePointDict[kSevenDay]) << "a look takes the point off";
  player.Shot("journey/welfare-1-gifts");

  // 2. Closed and opened again, the tab keeps its point off and falls back into its place.
  player.Tap("UIWelfare/Close");
  EXPECT_FALSE(player.Shows(WinID::Welfare));
  player.Tap("Welfare");
  server.Settle();
  player.Settle();
  EXPECT_EQ(welfare.Welfareli[0], kOnline);
  EXPECT_FALSE(player.Find(Tab(kSevenDay) + "/Point"));
  player.Close(WinID::Welfare);

  // 3. The Lantern Fair runs, and the Harvest Moon is announced; at one o'clock it begins, at midnight the
  // Lantern Fair ends: their icons come and go in the top menu.
  FestivalMgr& festivals = FestivalMgr::Inst();
  ASSERT_TRUE(festivals.FestivalDict.Contains(kLantern));
  ASSERT_TRUE(festivals.FestivalDict.Contains(kHarvest));
  EXPECT_TRUE(player.Sees("Soon"));
  Clock::Simulate(DateTime(2024, 5, 15, 13, 0, 1));
  RunSeconds(2);
  EXPECT_FALSE(player.Sees("Soon")) << "the Harvest Moon has begun";
  player.Shot("journey/welfare-3-festivals");
  // A tap on a festival's icon fetches its state for its window.
  player.Tap(*festivals.FestivalDict.Find(kLantern));
  server.Settle();
  EXPECT_EQ(festivals.CurFestivalInfo->festival().festival_id(), static_cast<uint32_t>(kLantern));
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Festival));
  player.Close(WinID::Festival);
  Clock::Simulate(DateTime(2024, 5, 16, 0, 0, 1));
  RunSeconds(2);
  EXPECT_FALSE(festivals.FestivalDict.Contains(kLantern));
  EXPECT_TRUE(festivals.FestivalDict.Contains(kHarvest));

  // 4. The hero levels into the first legend band, and the sale's window opens by itself; the sale began 23 hours
  //    ago: its icon counts the last hour down.
  server.State<Accounts>().legendSalesStart = true;
  Gm("level", {"10"});
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::LegendEquip); }, 3));
  player.Close(WinID::LegendEquip);
  Gm("legend", {"23"});
  RunSeconds(2);
  ASSERT_TRUE(welfare.LegendTimeLabel);
  EXPECT_THAT(welfare.LegendTimeLabel->GetText(), HasSubstr("00:59:5"));
  player.Shot("journey/welfare-4-legend");

  // 5. A package bought through the store's stand-in: its diamonds and, once, its bonus.
  const uint64_t before = GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND);
  ChargeMgr::Inst().ReqCharge(690301002);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND), before + 600);
  ChargeMgr::Inst().ReqCharge(690301002);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND), before + 900);
}

}  // namespace
}  // namespace kelm
