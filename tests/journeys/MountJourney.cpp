// The mounts from the player's side: unlocking one with its card from the appearance window, riding it through the
// town and seeing it ridden, dismounting from the joystick, feeding and upgrading it, composing one from pieces, and a
// timed mount running out.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/surface/UISurface.h"
#include "features/mounts/windows/RideFeedPanel.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kBlack = 8600001, kGrey = 8600002, kBay = 290100001;
constexpr int kChargerCard = 8600103, kGreyWeekCard = 8600101, kHorseshoe = 8600105;
constexpr int kSugarBeet = 180106003, kBridleCharm = 180106101;

// The character menu stays open behind the windows that it opened.
void CloseMenu(TestPlayer& player) {
  if (player.Find("CharacterMenu")) player.Tap("CharacterMenu/Close");
}

Ref<RideUIMgr> MountPage(TestPlayer& player) { return player.Window<UISurface>(WinID::Surface)->RideView; }

JOURNEY(InWorld, MountUnlockedWithACardRiddenThroughTheTownFedAndUpgraded) {
  BagRows::Stock(server, kChargerCard, 1);
  player.Tap("Portrait").Tap("Looks");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Surface));
  player.Tap("Mounts");
  server.Settle();
  const auto page = MountPage(player);
  ASSERT_TRUE(page->GetNode()->IsActiveInHierarchy());

  // One card: the unlock button asks first, then uses the card and asks for the unlock once.
  player.Tap("Black Charger");
  player.Tap("Unlock");
  ASSERT_THAT(player.Alert(), HasSubstr("Unlock the mount of"));
  ASSERT_THAT(player.Alert(), HasSubstr("Black Charger"));
  player.Tap("OK");
  server.Expect<PackageUseReq>();
  EXPECT_EQ(server.Expect<PlayerActiveHorseReq>().item_id(), static_cast<uint32_t>(kChargerCard));
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "") << "the unlock request after the card's use is not refused";
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->unlockState, 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kChargerCard), 0);
  ASSERT_TRUE(page->selectedRideInfo);
  EXPECT_EQ(page->selectedRideInfo->id, kBlack);
  EXPECT_GT(page->m_activeEffectNode->ChildCount(), 0) << "the unlock effect";
  EXPECT_TRUE(page->m_permanent->IsActiveSelf());
  RunSeconds(1);
  player.Shot("journey-mount-unlocked");

  // Riding closes the window, and the player rides in the world.
  player.Tap("Ride");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Surface));
  CloseMenu(player);
  EXPECT_EQ(RideMgr::Inst().idUse(), kBlack);
  EXPECT_EQ(GameData::player()->GetProperty()->resRide, "Model/mount/horse_black");
  RunSeconds(1);
  player.Shot("journey-mount-ridden");

  // The joystick's button gets down, and up again on the last mount.
  player.Tap("RidePlace/Ride");
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().idUse(), 0);
  EXPECT_EQ(RideMgr::Inst().idLast, kBlack);
  player.Tap("RidePlace/Ride");
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().idUse(), kBlack);
  // Gathering cannot be done on horseback: the player gets down first.
  GameData::player()->EnforceChangeState(enumActorState::COLLECT, 0, true);
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().idUse(), 0);
  GameData::player()->ToIdle();
  player.Tap("RidePlace/Ride");
  server.Settle();
  ASSERT_EQ(RideMgr::Inst().idUse(), kBlack);

  // Feeding fills the level's experience; full, the upgrade items raise it to the top.
  BagRows::Stock(server, kSugarBeet, 2);
  BagRows::Stock(server, kBridleCharm, 1);
  player.Tap("Portrait").Tap("Looks");
  server.Settle();
  player.Tap("Mounts");
  server.Settle();
  const auto feed = page->rideFeedPanel;
  ASSERT_EQ(page->selectedRideInfo->id, kBlack) << "the last ridden mount is chosen";
  EXPECT_EQ(feed->m_expTxt->GetText(), "0/120");
  // Nothing chosen yet: the slot opens the chooser, whose cell's tip puts the item in.
  player.Tap(feed->m_item->GetNode());
  ASSERT_TRUE(feed->m_itemChooser->IsActiveSelf());
  const auto beet = feed->m_costItemList->CellAt<RideFeedCostItem>(2);
  ASSERT_TRUE(beet);
  player.Tap(beet->GetNode());
  player.Tap("Put in");
  EXPECT_EQ(RideMgr::Inst().curCelectFeeditemId, kSugarBeet);
  EXPECT_FALSE(feed->m_itemChooser->IsActiveSelf());
  player.Tap("Feed");
  server.Settle();
  EXPECT_EQ(feed->m_expTxt->GetText(), "100/120");
  player.Tap("Feed");
  server.Settle();
  EXPECT_EQ(feed->m_expTxt->GetText(), "120/120");
  EXPECT_TRUE(feed->m_upLevelPanel->IsActiveSelf());
  player.Tap("Upgrade");
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->level, 2);
  EXPECT_EQ(page->m_curLevel->GetText(), "Max Lv");
  EXPECT_TRUE(player.Sees("Max Lv"));
  RunSeconds(1);
  player.Shot("journey-mount-top-level");
}

JOURNEY(InWorld, MountComposedFromPiecesAndATimedOneRunningOut) {
  BagRows::Stock(server, kHorseshoe, 3);
  FashionData::Instance().JumpRide();
  player.Settle();
  server.Settle();
  const auto page = MountPage(player);
  player.Tap("Bay Courser");
  player.Tap("Compose");
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBay)->unlockState, 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHorseshoe), 0);
  EXPECT_FALSE(page->m_compoundButton->IsActiveSelf());

  // A timed card used from the bag unlocks for a time that counts down on the page, and then runs out.
  BagRows::Stock(server, kGreyWeekCard, 1);
  RideMgr::pendingUnlockItem = kGreyWeekCard;
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kGreyWeekCard, ItemBindType::All)->gid, 1);
  server.Settle();
  player.Settle();
  server.Settle();
  const auto grey = RideMgr::Inst().GetRieInfo(kGrey);
  ASSERT_EQ(grey->unlockState, 1);
  EXPECT_EQ(grey->isPermanent, 0);
  EXPECT_EQ(page->selectedRideInfo->id, kGrey);
  EXPECT_TRUE(page->m_leftTime->GetNode()->IsActiveSelf());
  EXPECT_THAT(page->m_leftTime->GetText(), HasSubstr("7 d"));
  // The time left counts down while the page is open.
  RunSeconds(61);
  EXPECT_THAT(page->m_leftTime->GetText(), HasSubstr("6 d"));
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "mountexpire", {std::to_string(kGrey)}), 0u);
  server.Settle();
  EXPECT_TRUE(player.Sees("Your Grey Palfrey's time is up."));
  EXPECT_EQ(grey->unlockState, 0);
  // The server has locked it too: the next list says so.
  RideMgr::Inst().RequestRideList();
  server.Settle();
  EXPECT_EQ(grey->unlockState, 0);
}

}  // namespace
}  // namespace kelm
