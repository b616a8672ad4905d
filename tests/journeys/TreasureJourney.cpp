// The treasure hunt from the player's side: fragments composed into a map from their tips, the map's window with
// its description and preview, the map activated, the walk into its area, where the dig is offered, and the dig
// that gives the buried purse and uses the map up.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/mounts/treasure/windows/TreasureUI.h"
#include "features/mounts/treasure/windows/TreasureWidgets.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Bag.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/enumActorState.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kFragment = 181630001, kMap = 181630002, kPurse = 181630003;
constexpr int kDigButton = 570120011;
const Vec3 kOldWell{80, 0, 44};

// Taps the bag's stack of that item, then the tips' use.
void UseFromTheBag(TestPlayer& player, int itemId) {
  player.Open(WinID::Package);
  RunFrames(2);
  player.Settle();
  const Ref<BagShowUI> list = player.Window<BagShowUI>(WinID::BagShow);
  ASSERT_TRUE(list);
  ListItemContainer& cells = *list->GetComponent<BindPlayerBagData>()->m_Container;
  const int index = cells.m_ItemDatas.FindIndex([itemId](const Any& data) {
    const auto item = As<BagItem>(data);
    return item && item->id() == itemId;
  });
  ASSERT_GE(index, 0);
  player.Tap(cells.getBaseItem(index)->GetNode()).Tap("Use");
}

JOURNEY(InWorld, TreasureMapComposedActivatedAndDug) {
  const OffScreen screen;
  server.Settle();
  BagRows::Stock(server, kFragment, 5);
  UseFromTheBag(player, kFragment);
  server.Expect<TreasureCompsReq>();
  server.Settle();
  ASSERT_EQ(BagMgr::Inst().GetBagItemCount(kMap), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kFragment), 0);
  player.Close(WinID::Package);

  // The map's tips open its window, with the description and the area on the left of the screen.
  UseFromTheBag(player, kMap);
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  const auto window = player.Window<TreasureUI>(WinID::Treasure);
  EXPECT_TRUE(player.Sees("Beside the old well"));
  EXPECT_TRUE(window->active->GetNode()->IsActiveSelf());
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  ASSERT_TRUE(camera);
  EXPECT_FLOAT_EQ(camera->viewport.width, 0.77f);
  player.Tap("Activate");
  server.Expect<TreasureActiveReq>();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The map is active"));
  EXPECT_TRUE(window->actived->GetNode()->IsActiveSelf());
  ASSERT_TRUE(TreasureMgr::Inst().BagGid);
  RunSeconds(1);
  player.Shot("journey-treasure-window");
  player.Tap("Close");
  EXPECT_FLOAT_EQ(camera->viewport.width, 1) << "the whole screen is filmed again";

  // Away from the area the main screen shows the map's icon; in it, the dig is offered.
  player.Close(WinID::Package);
  EXPECT_TRUE(RunUntil([&] { return bool(player.Find("TreasureMap")); }, 2));
  SandboxWorld::Of(server).CorrectPlayer(kOldWell);
  server.Settle();
  ASSERT_TRUE(RunUntil([] { return MainTipsMgr::Inst().IsQueued(kDigButton); }, 3));
  EXPECT_THAT(player.Alert(), HasSubstr("The treasure is buried here"));
  EXPECT_FALSE(player.Find("TreasureMap")) << "the icon gives way to the prompt";

  // The dig runs on the server's clock, and the finish uses the map up for the purse.
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  server.Expect<TreasureDigReq>();
  server.Settle();
  EXPECT_TRUE(TreasureMgr::Inst().IsTreasuring());
  const Ref<Node> dig = player.Find("TreasureDig");
  ASSERT_TRUE(dig);
  const Ref<sp2dFilledSprite> bar = dig->GetComponent<TreasureItem>()->progress;
  RunSeconds(1);
  EXPECT_GT(bar->FillAmount(), 0.1f) << "the dig's bar fills";
  player.Shot("journey-treasure-digging");
  ASSERT_TRUE(RunUntil([] { return BagMgr::Inst().GetBagItemCount(kPurse) == 1; }, 6));
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kMap), 0);
  EXPECT_FALSE(TreasureMgr::Inst().BagGid);
  EXPECT_FALSE(TreasureMgr::Inst().IsTreasuring());
  EXPECT_THAT(player.Alert(), HasSubstr("dug up the treasure"));
  EXPECT_EQ(bar->FillAmount(), 0) << "a finished dig empties its bar";
  RunFrames(2);
  EXPECT_FALSE(bar->GetNode()->Parent()->IsActiveSelf()) << "no map is active, so the bar hides";
  EXPECT_EQ(GameData::player()->GetCurrentState(), enumActorState::IDLE) << "the figure stops digging";
  EXPECT_TRUE(RunUntil([&] { return bool(player.Find("TreasureEffect")); }, 1)) << "the effect of a finished dig";
  RunSeconds(1);
  player.Shot("journey-treasure-dug");
}

}  // namespace
}  // namespace kelm
