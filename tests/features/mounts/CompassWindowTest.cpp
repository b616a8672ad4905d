// The compass window: which buttons a mark gives, the chooser of compass items, the mark that an unlock lights, and
// the effect page's states with its countdown. Pictures of both pages at both sizes.
#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassEfx.h"
#include "features/mounts/compass/windows/UICompassMain.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

using testing::HasSubstr;

ChracterPandosPos Mark(uint32_t index, uint32_t map, float x, float z, bool locked = false) {
  ChracterPandosPos mark;
  mark.set_index(index);
  mark.set_is_lock(locked);
  mark.set_map_id(map);
  mark.mutable_pos().set_x(x);
  mark.mutable_pos().set_z(z);
  return mark;
}

PandosEffectInfo Effect(uint32_t id, int remain) {
  PandosEffectInfo effect;
  effect.set_effectId(id);
  effect.set_remainTime(remain);
  effect.set_expireTime(0);
  return effect;
}

class CompassWindow : public InWorld {
 protected:
  CompassWindow() {
    server.Settle();
    PandosInfoRsp info;
    info.set_item_id(180116042);
    info.set_lst_times(3);
    info.pos_list().Add(Mark(1, 100001, 1234.6f, 56.2f));
    info.pos_list().Add(Mark(2, 0, 0, 0));
    info.pos_list().Add(Mark(3, 0, 0, 0, true));
    info.pos_list().Add(Mark(CompassItemData::kRebornIndex, 100001, 40, 40));
    info.effectInfo().Add(Effect(1, -1));
    info.effectInfo().Add(Effect(2, 2 * 86400));
    info.effectInfo().Add(Effect(3, 3));
    info.set_curEffectId(3);
    server.Push(info);
  }
  Ref<UICompassMain> Open(int tab = 0, bool chooser = false) {
    auto param = New<CompassWinParam>();
    param->tabIndex = tab;
    param->openCostItemList = chooser;
    player.Open(WinID::StarSoul, param);
    return player.Window<UICompassMain>(WinID::StarSoul);
  }
  static Ref<Node> Cell(const Ref<ItemContainer>& list, int index) { return list->getBaseItem(index)->GetNode(); }
};

TEST_F(CompassWindow, TheFixedAndRebornMarksGreyTheRecordButtonAndCoordinatesShowXAndZ) {
  std::optional<OffScreen> screen(std::in_place);
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  EXPECT_TRUE(player.Sees("1,235,56")) << "whole numbers with group separators, x then z";
  EXPECT_TRUE(player.Sees("3/10")) << "uses left of the compass's own";
  PandosSendRsp travelled;
  travelled.set_ret(0);
  travelled.set_item_id(180116042);
  travelled.set_lst_times(1);
  server.Push(travelled);
  EXPECT_TRUE(player.Sees("1/10")) << "the last use too";
  player.Tap(Cell(page->container, 3));  // the fixed mark
  EXPECT_EQ(CompassMgr::Inst().curItemIndex, CompassItemData::kFixedIndex);
  EXPECT_FALSE(page->btnRelocate->IsClickable());
  player.Tap(Cell(page->container, 0));
  EXPECT_TRUE(page->btnRelocate->IsClickable());
  player.Tap("Mark here");
  EXPECT_THAT(player.Alert(), HasSubstr("in place of this mark"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<PandosMarkReq>().index(), 1u);
  server.Settle();
  player.Shot("compass-marks");
  screen.reset();
  screen.emplace(854, 480);
  RunFrames(2);
  player.Shot("compass-marks-small");
}

TEST_F(CompassWindow, TheChooserListsTheThreeCompassesAndAnotherInlaidOneAsksFirst) {
  const auto window = Open(0, true);
  const Ref<UICompass> page = window->compass;
  ASSERT_TRUE(page->itemChooser->IsActiveSelf());
  ASSERT_EQ(page->costItemList->m_ItemDatas.Count(), 3);
  EXPECT_EQ(As<BagItem>(page->costItemList->m_ItemDatas[0])->num, 0) << "those not held are shown too";
  {
    const OffScreen screen;
    RunFrames(2);
    player.Shot("compass-chooser");
  }
  const auto held = MakeBagItem<BagCommonItem>(180116041, 1, 9);
  BagMgr::Inst().BagCommonLibrary()->mList.Add(held);
  page->OnSelectCostItem(0, held);
  EXPECT_THAT(player.Alert(), HasSubstr("in place of the compass"));
  EXPECT_EQ(server.Unexpected<PandosInlayReq>(), 0);
  player.Tap("OK");
  EXPECT_EQ(server.Expect<PandosInlayReq>().item_idx(), 9u);
}

// A tap on the compass's slot leads to the chooser: through the compass's tips, or at once when none is inlaid.
TEST_F(CompassWindow, TheCompassSlotLeadsToTheChooser) {
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  player.Tap("CompassSlot");
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  EXPECT_FALSE(page->itemChooser->IsActiveSelf());
  player.Tap("Extract");
  EXPECT_TRUE(page->itemChooser->IsActiveSelf());
  page->OnCloseItemChooser();

  PandosSendRsp usedUp;
  usedUp.set_ret(0);
  usedUp.set_item_id(0);
  usedUp.set_lst_times(0);
  server.Push(usedUp);
  UIMgr::Inst().Close(WinID::ItemTips);
  player.Tap("CompassSlot");
  EXPECT_TRUE(page->itemChooser->IsActiveSelf());
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

TEST_F(CompassWindow, AnUnlockLightsTheMarkAtItsIndex) {
  const auto window = Open();
  CompassMgr::Inst().curItemIndex = 3;
  PandosUnlockRsp unlocked;
  unlocked.set_ret(0);
  server.Push(unlocked);
  EXPECT_TRUE(RunUntil([&] { return bool(Cell(window->compass->container, 2)->FindInTree("CompassUnlock")); }, 1));
  EXPECT_FALSE(CompassMgr::Inst().Data()->GetItemByID(3)->isLocked);
}

TEST_F(CompassWindow, TheEffectsShowForGoodForDaysOrCountingDownToTheFirst) {
  std::optional<OffScreen> screen(std::in_place);
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  ASSERT_TRUE(page->GetNode()->IsActiveInHierarchy());
  player.Tap("Starlight");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(As<UICompassEfxItem>(page->container->getBaseItem(i))->selected->IsActiveSelf(), i == 0)
        << "only the chosen effect is marked: " << i;
  }
  EXPECT_FALSE(page->descRoot->IsActiveSelf()) << "a permanent effect has no state box";
  EXPECT_TRUE(page->btnUse->GetNode()->IsActiveSelf());
  EXPECT_EQ(page->btnUseText->GetText(), "Use");

  player.Tap("Ember");
  EXPECT_TRUE(page->actived->IsActiveSelf());
  EXPECT_EQ(page->timeLabel->GetText(), "2 d");
  EXPECT_EQ(page->btnUseText->GetText(), "Use");
  player.Shot("compass-effects");

  player.Tap("Frost");
  EXPECT_EQ(page->btnUseText->GetText(), "In use");
  EXPECT_TRUE(page->btnUse->IsClickable()) << "grey, but it asks again";
  RunSeconds(4);
  EXPECT_TRUE(page->notActive->IsActiveSelf()) << "its hour ran out";
  EXPECT_TRUE(page->btnActivate->GetNode()->IsActiveSelf());
  EXPECT_EQ(CompassMgr::Inst().curEfx, 1u) << "the first effect is the one in use again";
  screen.reset();
  screen.emplace(854, 480);
  RunFrames(2);
  player.Shot("compass-effects-small");
}

}  // namespace
}  // namespace kelm
