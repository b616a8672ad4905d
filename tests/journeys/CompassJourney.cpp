// The compass from the player's side: its window from the main screen, a mark recorded where the player stands, a
// journey refused for want of a compass and then made once one is inlaid, a locked mark opened with its key, and a
// transport effect activated and put in use.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassEfx.h"
#include "features/mounts/compass/windows/UICompassMain.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kBrassCompass = 180116041, kKey = 180116060, kStarlightTwoDays = 180116052;

Ref<Node> Mark(const Ref<UICompass>& page, int index) { return page->container->getBaseItem(index - 1)->GetNode(); }

JOURNEY(InWorld, TreasureCompassRecordsAMarkAndCarriesThePlayerThere) {
  const OffScreen screen;
  server.Settle();
  const Vec3 home = GameData::player()->GetPosition();
  player.Tap("StarSouls");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::StarSoul));
  const auto window = player.Window<UICompassMain>(WinID::StarSoul);
  const Ref<UICompass> page = window->compass;
  ASSERT_EQ(page->container->m_ItemDatas.Count(), 12) << "ten marks, the fixed one and the reborn one";

  // A tap on an empty mark asks first; Cancel records nothing, OK where the player stands.
  player.Tap(Mark(page, 1));
  EXPECT_THAT(player.Alert(), HasSubstr("Mark where you stand"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<PandosMarkReq>(), 0);
  player.Tap(Mark(page, 1));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<PandosMarkReq>().index(), 1u);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("marked this place"));
  const auto first = CompassMgr::Inst().Data()->GetItemByID(1);
  EXPECT_EQ(first->mapID, SceneMgr::Inst().m_sceneID);
  EXPECT_TRUE(page->btnTrans->GetNode()->IsActiveSelf());
  player.Shot("journey-compass-marked");

  // Walk away, then travel without a compass: the chooser is offered instead.
  SandboxWorld::Of(server).CorrectPlayer(home + Vec3(8, 0, 8));
  server.Settle();
  player.Tap("Travel");
  ASSERT_THAT(player.Alert(), HasSubstr("No compass is inlaid"));
  player.Tap("OK");
  EXPECT_TRUE(page->itemChooser->IsActiveSelf());
  EXPECT_EQ(server.Unexpected<PandosSendReq>(), 0);

  // With a compass inlaid, the travel sings and then carries the player, one use down.
  BagRows::Stock(server, kBrassCompass, 1);
  page->OnSelectCostItem(0, BagMgr::Inst().GetBagItemFromID(kBrassCompass, ItemBindType::All));
  server.Expect<PandosInlayReq>();
  server.Settle();
  EXPECT_EQ(CompassMgr::Inst().CostItemID(), static_cast<uint32_t>(kBrassCompass));
  EXPECT_EQ(CompassMgr::Inst().CostItemTimes(), 5u);
  EXPECT_FALSE(page->itemChooser->IsActiveSelf());
  player.Tap(Mark(page, 1));
  player.Tap("Travel");
  server.Expect<PandosReadySendReq>();
  EXPECT_FALSE(player.Shows(WinID::StarSoul)) << "the window gives way to the sing";
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<PandosSendReq>() > 0; }, 6));
  EXPECT_EQ(server.Expect<PandosSendReq>().index(), 1);
  server.Settle();
  ASSERT_TRUE(RunUntil([&] { return glm::distance(GameData::player()->GetPosition(), first->mapPosition) < 1; }, 5));
  EXPECT_EQ(CompassMgr::Inst().CostItemTimes(), 4u);

  // A locked mark asks for its key, and opens with it.
  BagRows::Stock(server, kKey, 1);
  player.Tap("StarSouls");
  server.Settle();
  player.Tap(Mark(page, 4));
  ASSERT_THAT(player.Alert(), HasSubstr("This mark is locked"));
  player.Tap("Unlock");
  EXPECT_EQ(server.Expect<PandosUnlockReq>().index(), 4u);
  server.Settle();
  EXPECT_FALSE(CompassMgr::Inst().Data()->GetItemByID(4)->isLocked);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kKey), 0);

  // On the effect page an effect is activated for two days and put in use.
  BagRows::Stock(server, kStarlightTwoDays, 1);
  player.Tap("Effects");
  const Ref<UICompassEfx> effects = window->compassEfx;
  ASSERT_TRUE(effects->GetNode()->IsActiveInHierarchy());
  player.Tap("Starlight");
  EXPECT_TRUE(effects->btnActivate->GetNode()->IsActiveSelf());
  player.Tap("Activate");
  player.Tap(effects->costItemList->getBaseItem(1)->GetNode());
  const auto activation = server.Expect<PandosEffectActivateReq>();
  EXPECT_EQ(activation.itemId(), static_cast<uint64_t>(kStarlightTwoDays));
  EXPECT_EQ(activation.itemNum(), 1u);
  EXPECT_EQ(activation.effectId(), 1u);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("lasts 2 days"));
  EXPECT_TRUE(effects->btnUse->GetNode()->IsActiveSelf());
  player.Tap(effects->btnUse->GetNode());
  server.Expect<PandosEffectUseReq>();
  server.Settle();
  EXPECT_EQ(CompassMgr::Inst().curEfx, 1u);
  EXPECT_EQ(effects->btnUseText->GetText(), "In use");
  RunSeconds(1);
  player.Shot("journey-compass-effects");
}

}  // namespace
}  // namespace kelm
