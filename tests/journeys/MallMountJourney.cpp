// The mall's mount tab from the player's side: the mounts in shop order with the player riding the chosen one, a
// card bought, and the quick-buy tip that offers the card again when the mount's time runs out.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/mall/MallRideUI.h"
#include "protocol/Attributes.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Property.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kGreyPalfrey = 8600002;
constexpr int kGreyWeekCard = 8600101;

JOURNEY(InWorld, MallMountsPreviewBuyAndOfferTheCardAgainOnExpiry) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 500);
  server.Settle();
  player.Tap("Mall");
  player.Tap("Mounts");
  server.Settle();
  const Ref<MallRideUI> page = player.Window<MallMainUI>(WinID::Mall)->ride;
  ASSERT_TRUE(page->GetNode()->IsActiveInHierarchy());
  for (const char* shown : {"Grey Palfrey", "Black Charger", "Salt Pony", "Bay Courser", "Riding speed +5%", "60"}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  ASSERT_TRUE(page->actor);
  EXPECT_EQ(page->actor->GetProperty()->resRide, "Model/mount/horse_grey");
  RunSeconds(1);
  player.Shot("mall-mounts");

  player.Tap("Black Charger");
  EXPECT_TRUE(player.Sees("1,088"));
  player.Tap("Bay Courser");
  EXPECT_TRUE(player.Sees("Sometimes sold at the auction house."));
  EXPECT_TRUE(player.CanTap("Get"));
  RunSeconds(1);
  player.Shot("mall-mounts-elsewhere");

  player.Tap("Grey Palfrey");
  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), HasSubstr("Grey Palfrey (seven days)"));
  player.Tap("Pay");
  server.Settle();
  // The card is used as it is bought: the mount is the player's, and the page says so.
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kGreyWeekCard), 0);
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->unlockState, 1);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 440u);
  player.Shot("mall-mount-bought");
  UIMgr::Inst().Close(WinID::Surface);
  player.Settle();
  EXPECT_FALSE(page->m_lockDesc->IsActiveSelf()) << "no longer \"Not yours yet\"";
  player.Close(WinID::Mall);

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "mountexpire", {std::to_string(kGreyPalfrey)}), 0u);
  server.Settle();
  EXPECT_TRUE(player.Sees("Your Grey Palfrey's time is up."));
  ASSERT_TRUE(player.Shows(WinID::QuickToBuyTip));
  EXPECT_TRUE(player.Sees("Grey Palfrey has run out. Buy it again now?"));
  EXPECT_TRUE(player.Sees("440"));
  player.Shot("quick-buy-tip");

  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), HasSubstr("Grey Palfrey (seven days)"));
  player.Tap("Pay");
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->unlockState, 1);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 380u);
  EXPECT_FALSE(player.Shows(WinID::QuickToBuyTip)) << "the mount is ridden again, and the offer is done";
  EXPECT_TRUE(player.Shows(WinID::Surface));
}

}  // namespace
}  // namespace kelm
