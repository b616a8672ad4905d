// The compass window: which buttons a mark gives, the chooser of compass items, the mark that an unlock lights, and
// the effect page's states with its countdown. Pictures of both pages at both sizes.
#include <gmock/gmock.h>

#include <optional>

#include "config/ConfigMgr.h"
#include "config/tables/Mall.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassEfx.h"
#include "features/mounts/compass/windows/UICompassMain.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "features/trade/UIMallMgr.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayer.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Opens the compass window on a known set of marks and effects and checks what its two pages show,
// send and ask. The fixture pushes that set before a test runs, and some tests push another in its
// place before they open the window. After that the tests tap as a player would, or push a reply,
// and compare the widgets with the manager's state and the requests sent. Time matters on the
// effect page, where countdowns run in whole seconds, so those tests let the clock run between
// their checks. Cells are addressed by their position in the list, which is not the index of their
// mark.
ChracterPandosPos Mark(uint32_t index, uint32_t map, float x, float z, bool locked = false) {
  ChracterPandosPos mark;
  mark.set_index(index);
  mark.set_is_lock(locked);
  mark.set_map_id(map);
  mark.mutable_pos().set_x(x);
  mark.mutable_pos().set_z(z);
  return mark;
}

// The remaining time is in seconds, with -1 for an effect kept for good and 0 for one that is not
// active.
PandosEffectInfo Effect(uint32_t id, int remain) {
  PandosEffectInfo effect;
  effect.set_effectId(id);
  effect.set_remainTime(remain);
  effect.set_expireTime(0);
  return effect;
}

// Starts the tests with one mark of each kind and effects in three states: permanent, days left
// and seconds left.
class CompassWindow : public InWorld {
 protected:
  CompassWindow() {
    // The effects' times are whole seconds from the moment they come.
    BeginOnAFreshSecond();
    server.Settle();
    PandosInfoRsp info;
    // The inlaid compass is the one with ten uses, of which three are left.
    info.set_item_id(180116042);
    info.set_lst_times(3);
    info.pos_list().Add(Mark(1, 100001, 1234.6f, 56.2f));
    info.pos_list().Add(Mark(2, 0, 0, 0));
    info.pos_list().Add(Mark(3, 0, 0, 0, true));
    info.pos_list().Add(Mark(CompassItemData::kRebornIndex, 100001, 40, 40));
    info.effectInfo().Add(Effect(1, -1));
    info.effectInfo().Add(Effect(2, 2 * 86400));
    // Three seconds, short enough for a test to let the effect run out. It is also the one in use,
    // so its end has to change the current effect.
    info.effectInfo().Add(Effect(3, 3));
    info.set_curEffectId(3);
    server.Push(info);
  }
  // Tab 0 holds the marks and tab 1 the effects. The chooser can be asked for at once, as a
  // journey without a compass does.
  Ref<UICompassMain> Open(int tab = 0, bool chooser = false) {
    auto param = New<CompassWinParam>();
    param->tabIndex = tab;
    param->openCostItemList = chooser;
    player.Open(WinID::StarSoul, param);
    return player.Window<UICompassMain>(WinID::StarSoul);
  }
  // Gives 0 when the map is not open or was opened without a parameter, so a comparison with a
  // scene fails instead of crashing.
  static int OneMapScene() {
    const auto map = UIMgr::Inst().GetWin<OneMapUI>(WinID::OneMap);
    return map && map->OpenedWith() ? map->OpenedWith()->sceneId : 0;
  }
  // The index is the position in the list. With the fixture's marks, position 3 is the fixed mark
  // and position 4 the reborn one.
  static Ref<Node> Cell(const Ref<ItemContainer>& list, int index) { return list->getBaseItem(index)->GetNode(); }
};

TEST_F(CompassWindow, TheFixedAndRebornMarksGreyTheRecordButtonAndCoordinatesShowXAndZ) {
  // Held in an optional so that the screen can be replaced by one of another size in the middle of
  // the test.
  std::optional<OffScreen> screen(std::in_place);
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  // The mark lies at 1234.6 and 56.2. Rounded, that is 1,235 and 56, and the comma between the two
  // follows the one that groups the thousands.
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
  // Mark 1 already has a place, so recording it again asks first, and the request goes out only
  // after OK.
  player.Tap("Mark here");
  EXPECT_THAT(player.Alert(), HasSubstr("in place of this mark"));
  player.Tap("OK");
  EXPECT_EQ(server.Expect<PandosMarkReq>().index(), 1u);
  server.Settle();
  player.Shot("compass-marks");
  screen.reset();
  screen.emplace(854, 480);
  // Two frames let the window lay itself out for the new size before the picture is taken.
  RunFrames(2);
  player.Shot("compass-marks-small");
}

TEST_F(CompassWindow, TheChooserListsTheThreeCompassesAndAnotherInlaidOneAsksFirst) {
  const auto window = Open(0, true);
  const Ref<UICompass> page = window->compass;
  ASSERT_TRUE(page->itemChooser->IsActiveSelf());
  // The bag holds none of them, so the list comes from the kinds of compass that exist and not
  // from what the player owns.
  ASSERT_EQ(page->costItemList->m_ItemDatas.Count(), 3);
  EXPECT_EQ(As<BagItem>(page->costItemList->m_ItemDatas[0])->num, 0) << "those not held are shown too";
  {
    const OffScreen screen;
    RunFrames(2);
    player.Shot("compass-chooser");
  }
  // The last number is the one by which the bag knows the item. The inlay request must carry this
  // 9 and not the item's kind.
  const auto held = MakeBagItem<BagCommonItem>(180116041, 1, 9);
  BagMgr::Inst().BagCommonLibrary()->mList.Add(held);
  // The item is only in the client's bag, added behind the list's back, so the selection is called
  // directly instead of by a tap on a cell.
  page->OnSelectCostItem(0, held);
  EXPECT_THAT(player.Alert(), HasSubstr("in place of the compass"));
  // Another compass is inlaid already, so nothing may be sent before the question is answered.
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

  // What the server sends when the last use is spent: item 0 and no uses, which leaves the slot
  // empty.
  PandosSendRsp usedUp;
  usedUp.set_ret(0);
  usedUp.set_item_id(0);
  usedUp.set_lst_times(0);
  server.Push(usedUp);
  // The tips from the first half must be closed, or the last check could not tell whether the
  // second tap opened them.
  UIMgr::Inst().Close(WinID::ItemTips);
  player.Tap("CompassSlot");
  EXPECT_TRUE(page->itemChooser->IsActiveSelf());
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

TEST_F(CompassWindow, AnUnlockLightsTheMarkAtItsIndex) {
  const auto window = Open();
  // The reply does not say which mark was opened, so it is applied to the chosen one. Index 3 sits
  // at position 2 of the list.
  CompassMgr::Inst().curItemIndex = 3;
  PandosUnlockRsp unlocked;
  unlocked.set_ret(0);
  server.Push(unlocked);
  // The light is given up to a second to appear in the cell.
  EXPECT_TRUE(RunUntil([&] { return bool(Cell(window->compass->container, 2)->FindInTree("CompassUnlock")); }, 1));
  EXPECT_FALSE(CompassMgr::Inst().Data()->GetItemByID(3)->isLocked);
}

// Until an effect is chosen, and each time the page starts again, neither button, state box nor title shows.
TEST_F(CompassWindow, NothingShowsOnTheEffectPageUntilAnEffectIsChosen) {
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  // Looks at the title's parent and not at the title, since the box around it is what is hidden.
  const auto nothingChosen = [&](const char* when) {
    EXPECT_FALSE(page->btnUse->GetNode()->IsActiveSelf()) << when;
    EXPECT_FALSE(page->btnActivate->GetNode()->IsActiveSelf()) << when;
    EXPECT_FALSE(page->descRoot->IsActiveSelf()) << when;
    EXPECT_FALSE(page->efxName->GetNode()->Parent()->IsActiveSelf()) << when;
  };
  nothingChosen("opened");
  player.Tap("Frost");
  // Makes sure that choosing does show a button, so that its absence afterwards means something.
  ASSERT_TRUE(page->btnUse->GetNode()->IsActiveSelf());
  // Leaving the page for the other tab and coming back starts it again, and the choice is dropped.
  player.Tap("Marks").Tap("Effects");
  nothingChosen("started again");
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
  // The box holds the time left or the word that the effect is not active, and neither applies to
  // a permanent one.
  EXPECT_FALSE(page->descRoot->IsActiveSelf()) << "a permanent effect has no state box";
  EXPECT_TRUE(page->btnUse->GetNode()->IsActiveSelf());
  EXPECT_EQ(page->btnUseText->GetText(), "Use");

  player.Tap("Ember");
  EXPECT_TRUE(page->actived->IsActiveSelf());
  // 2 * 86400 seconds are shown as whole days.
  EXPECT_EQ(page->timeLabel->GetText(), "2 d");
  EXPECT_EQ(page->btnUseText->GetText(), "Use");
  player.Shot("compass-effects");

  player.Tap("Frost");
  // Frost is the effect that the fixture put in use, so its button reads differently from the
  // other two.
  EXPECT_EQ(page->btnUseText->GetText(), "In use");
  EXPECT_TRUE(page->btnUse->IsClickable()) << "grey, but it asks again";
  // One second more than the three that Frost had left.
  RunSeconds(4);
  EXPECT_TRUE(page->notActive->IsActiveSelf()) << "its hour ran out";
  EXPECT_TRUE(page->btnActivate->GetNode()->IsActiveSelf());
  // When the effect in use runs out, the client itself falls back to effect 1, without a reply
  // from the server.
  EXPECT_EQ(CompassMgr::Inst().curEfx, 1u) << "the first effect is the one in use again";
  screen.reset();
  screen.emplace(854, 480);
  RunFrames(2);
  player.Shot("compass-effects-small");
}

// The chosen effect plays on the figure for the sing's time; leaving the page takes the figure and its effects away.
TEST_F(CompassWindow, TheChosenEffectPlaysOnTheFigureUntilThePageIsLeft) {
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  ASSERT_TRUE(page->player) << "the page shows the player's figure";
  player.Tap("Starlight");
  EXPECT_TRUE(page->efxName->GetNode()->Parent()->IsActiveSelf());
  EXPECT_EQ(page->efxName->GetText(), "Starlight");
  ASSERT_EQ(page->showingEfx.Count(), 2) << "both of the effect's scenes";
  // The scenes get two frames to be placed on the figure before their parents and layers are
  // compared.
  RunFrames(2);
  for (const Ref<kelm::Effect>& effect : page->showingEfx) {
    EXPECT_EQ(effect->parent(), page->player) << "on the figure";
    ASSERT_TRUE(effect->transform() && page->player->transform());
    EXPECT_EQ(effect->transform()->GetLayer(), page->player->transform()->GetLayer())
        << "drawn with the figure, by the view that shows it";
  }
  const Ref<Animator> animator = page->player->GetAnimator();
  ASSERT_TRUE(animator);
  // The pose is read from the animator's parameter, which tells what the page asked for without
  // looking at the picture.
  EXPECT_EQ(animator->GetInteger("ToState"), UICompassEfx::kTransportPose);
  // Half a second longer than the sing, so that the return to the idle pose has happened.
  RunSeconds(CompassMgr::Inst().TransSingTime() + 0.5f);
  EXPECT_EQ(animator->GetInteger("ToState"), UICompassEfx::kIdlePose) << "the figure stands again after the sing";

  // A copy of the list, because choosing another effect empties the page's own. With it the test
  // can still ask whether the old effects went back to the pool.
  const List<Ref<kelm::Effect>> starlight = page->showingEfx;
  player.Tap("Ember");
  EXPECT_EQ(page->efxName->GetText(), "Ember");
  EXPECT_EQ(page->showingEfx.Count(), 1) << "the last effect's scenes are gone";
  for (const Ref<kelm::Effect>& effect : starlight) EXPECT_TRUE(EffectMgr::isPool(effect));
  const List<Ref<kelm::Effect>> ember = page->showingEfx;
  player.Tap("Marks");
  EXPECT_FALSE(page->player) << "the figure goes with the page";
  EXPECT_TRUE(page->showingEfx.IsEmpty());
  for (const Ref<kelm::Effect>& effect : ember) EXPECT_TRUE(EffectMgr::isPool(effect));
  // The figure was let go with the page, so showing it again has to build it anew.
  player.Tap("Effects");
  EXPECT_TRUE(page->player) << "and comes back with it";
}

// The items that activate an effect, each with what it gives; one not held leads to the mall, not to the server.
TEST_F(CompassWindow, TheActivationItemsSayWhatTheyGiveAndOnlyAHeldOneActivates) {
  // Replaces the fixture's list with one in which Ember is not active, since its Activate button
  // is needed here.
  PandosInfoRsp info;
  info.effectInfo().Add(Effect(1, -1));
  info.effectInfo().Add(Effect(2, 0));
  server.Push(info);
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  player.Tap("Ember");
  EXPECT_FALSE(page->btnUse->GetNode()->IsActiveSelf()) << "Ember is not active";
  EXPECT_TRUE(page->notActive->IsActiveSelf());
  EXPECT_FALSE(page->costItemPanel->IsActiveSelf());
  player.Tap("Activate");
  ASSERT_TRUE(page->costItemPanel->IsActiveSelf());
  // A single item activates Ember, while Starlight below has three.
  ASSERT_EQ(page->costItemList->m_ItemDatas.Count(), 1);
  EXPECT_EQ(As<UICompassEfxCostItem>(page->costItemList->getBaseItem(0))->desc->GetText(), "Yours for good.");
  player.Tap(page->costItemList->getBaseItem(0)->GetNode());
  // The bag is empty, so the tap must end in the question about the shop and send nothing.
  EXPECT_EQ(server.Unexpected<PandosEffectActivateReq>(), 0) << "Ember, an hour, is not held";
  EXPECT_THAT(player.Alert(), HasSubstr("Look for one in the shop?"));
  UIMgr::Inst().ExitAllAlert();
  player.Tap("Outside");
  EXPECT_FALSE(page->costItemPanel->IsActiveSelf());

  // Coming back to the window shows the chosen effect's items again.
  player.Tap("Starlight");
  // Starlight is permanent and the page offers its use, so the handler is called in place of a tap
  // on the other button.
  page->OnClickActive();
  ASSERT_EQ(page->costItemList->m_ItemDatas.Count(), 3);
  const char* gives[] = {"Yours for good.", "Lasts two days.", "Lasts an hour."};
  for (int i = 0; i < 3; ++i) {
    const auto cell = As<UICompassEfxCostItem>(page->costItemList->getBaseItem(i));
    EXPECT_EQ(cell->desc->GetText(), gives[i]);
    EXPECT_EQ(cell->numObj->GetText(), "0") << "none held";
    EXPECT_TRUE(cell->numObj->GetNode()->IsActiveSelf()) << "and the count says so";
  }
}

// The state box counts down to the second when less than a day is left, and shows whole days otherwise.
TEST_F(CompassWindow, TheTimeLeftCountsDownOnlyUnderADay) {
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  player.Tap("Frost");
  const struct {
    int left;
    const char* first;
    bool counts;
  } cases[] = {{86399, "23:59:59", true}, {86400, "1 d", false}, {5, "00:00:05", true}};
  for (const auto& each : cases) {
    // The item list is opened by hand, so that its closing can be put down to the reply.
    page->costItemPanel->SetActive(true);
    PandosEffectActivateRsp reply;
    reply.set_retCode(0);
    reply.mutable_effectInfo() = Effect(3, each.left);
    server.Push(reply);
    EXPECT_FALSE(page->costItemPanel->IsActiveSelf()) << "an activation closes the items";
    EXPECT_TRUE(page->actived->IsActiveSelf()) << each.left;
    EXPECT_FALSE(page->notActive->IsActiveSelf()) << each.left;
    EXPECT_EQ(page->timeLabel->GetText(), each.first);
    // One and a half seconds, so that a running countdown has moved on by at least one second.
    RunSeconds(1.5f);
    if (each.counts) {
      EXPECT_NE(page->timeLabel->GetText(), each.first) << each.left;
      // The first six characters are the hours and minutes, such as 23:59:, and only the seconds
      // behind them may have changed.
      EXPECT_EQ(page->timeLabel->GetText().substr(0, 6), std::string(each.first).substr(0, 6)) << each.left;
    } else {
      // A label in days does not count down: it still reads 1 d although a little less than a day
      // is left by now.
      EXPECT_EQ(page->timeLabel->GetText(), each.first);
    }
  }
}

// A countdown that has run out stays stopped: the effect in use is the server's from then on. An effect activated
// for good, after its countdown ran out or while it counts down, stays active.
TEST_F(CompassWindow, AnEffectActivatedForGoodStaysActiveWhenOrAfterItCountsDown) {
  const auto window = Open(1);
  const Ref<UICompassEfx> page = window->compassEfx;
  player.Tap("Frost");
  RunSeconds(4);
  ASSERT_TRUE(page->notActive->IsActiveSelf()) << "its seconds ran out";
  PandosEffectUseRsp used;
  used.set_retCode(0);
  // Effect 2 is chosen because running out falls back to effect 1. A countdown that fired once
  // more would be seen as a change from 2 to 1.
  used.set_curEffectId(2);
  server.Push(used);
  RunSeconds(2);
  EXPECT_EQ(CompassMgr::Inst().curEfx, 2u) << "the countdown has stopped";

  // With 0 the effect is made permanent after its time ran out. With 5 it is first given five
  // seconds, so a countdown is running when the permanent reply comes.
  for (const int before : {0, 5}) {
    if (before > 0) {
      PandosEffectActivateRsp timed;
      timed.set_retCode(0);
      timed.mutable_effectInfo() = Effect(3, before);
      server.Push(timed);
      ASSERT_TRUE(page->actived->IsActiveSelf());
    }
    PandosEffectActivateRsp forGood;
    forGood.set_retCode(0);
    forGood.mutable_effectInfo() = Effect(3, -1);
    server.Push(forGood);
    // Waits two seconds beyond the moment at which the replaced countdown would have ended, 7
    // seconds in the second round.
    RunSeconds(before + 2);
    EXPECT_FALSE(page->descRoot->IsActiveSelf()) << before;
    EXPECT_TRUE(page->btnUse->GetNode()->IsActiveSelf()) << before;
    EXPECT_EQ(CompassMgr::Inst().curEfx, 2u) << before;
  }
}

// Recording an empty mark shows it recorded at once, and the map of where the player stands.
TEST_F(CompassWindow, ARecordedMarkShowsAtOnceWithTheMapOfWhereThePlayerStands) {
  PandosInfoRsp info;
  info.set_item_id(180116042);
  info.set_lst_times(3);
  // The recorded mark lies on another map than the player, so that the map shown can be seen to
  // change when the empty mark is recorded.
  info.pos_list().Add(Mark(1, 100002, 10, 20));
  info.pos_list().Add(Mark(2, 0, 0, 0));
  server.Push(info);
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  player.Tap(Cell(page->container, 0));
  ASSERT_EQ(OneMapScene(), 100002);
  player.Tap(Cell(page->container, 1));
  // Tapping an empty mark offers to record it, and OK sends the request.
  player.Tap("OK");
  server.Expect<PandosMarkReq>();
  // The sandbox answers here, and the cell is read only after its reply has been applied.
  server.Settle();
  const auto cell = As<UICompassItem>(page->container->getBaseItem(1));
  EXPECT_TRUE(cell->Record->IsActiveSelf());
  EXPECT_FALSE(cell->UnRecord->IsActiveSelf());
  EXPECT_EQ(cell->MapName->GetText(), "Kelmford");
  EXPECT_EQ(cell->Bkg->SpriteName(), "xingpan_jhd");
  EXPECT_EQ(OneMapScene(), SceneMgr::Inst().m_sceneID);
  // The sound is found by the name of its node among the channels of the interface group.
  EXPECT_TRUE(AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Exists([](const Ref<AudioChannel>& channel) {
    return channel->GetNode()->Name().find("chime") != std::string::npos;
  })) << "the mark is heard";
}

// Each mark's cell shows its kind; choosing a recorded one shows its map and its buttons, a locked one asks for its
// key, and the reborn one puts out the reborn highlight.
TEST_F(CompassWindow, EachMarkShowsItsKindAndAChosenOneItsMap) {
  PandosInfoRsp info;
  info.set_item_id(180116042);
  info.set_lst_times(3);
  info.pos_list().Add(Mark(1, 100002, 10, 20));
  info.pos_list().Add(Mark(2, 0, 0, 0));
  info.pos_list().Add(Mark(3, 0, 0, 0, true));
  info.pos_list().Add(Mark(CompassItemData::kRebornIndex, 100001, 40, 40));
  server.Push(info);
  // Set before the window opens, because the window decides on the highlight when it is shown.
  CompassMgr::Inst().reborn = true;
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  EXPECT_TRUE(window->rebornEfx->IsActiveSelf()) << "the player came for the reborn mark";
  EXPECT_FALSE(page->btnTrans->GetNode()->IsActiveSelf()) << "nothing is chosen yet";
  EXPECT_FALSE(page->btnRelocate->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->itemChooser->IsActiveSelf());
  EXPECT_EQ(OneMapScene(), SceneMgr::Inst().m_sceneID) << "the map of where the player stands";
  // In the order of the list: marks 1, 2 and 3, then the fixed mark that the manager adds, then
  // the reborn one. The last two have pictures of their own, and an empty mark shares its picture
  // with a locked one.
  const struct {
    bool locked, recorded;
    const char* map;
    const char* picture;
  } cells[] = {{false, true, "Boarwood Vale", "xingpan_jhd"},
               {false, false, "", "xingpan_wjh"},
               {true, false, "", "xingpan_wjh"},
               {false, true, "Kelmford", "xingpan_yj"},
               {false, true, "Kelmford", "xingpan_swbj"}};
  ASSERT_EQ(page->container->m_ItemDatas.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const auto cell = As<UICompassItem>(page->container->getBaseItem(i));
    const auto& each = cells[i];
    EXPECT_EQ(cell->Locked->IsActiveSelf(), each.locked) << i;
    EXPECT_EQ(cell->Unlocked->IsActiveSelf(), !each.locked) << i;
    // Whether a place is recorded is compared for open marks only, as a locked cell shows its lock
    // instead.
    if (!each.locked) {
      EXPECT_EQ(cell->Record->IsActiveSelf(), each.recorded) << i;
      EXPECT_EQ(cell->UnRecord->IsActiveSelf(), !each.recorded) << i;
    }
    if (each.recorded) EXPECT_EQ(cell->MapName->GetText(), each.map) << i;
    EXPECT_EQ(cell->Bkg->SpriteName(), each.picture) << i;
    EXPECT_FALSE(cell->Select->IsActiveSelf()) << i;
  }
  const auto selected = [&](int index) {
    return As<UICompassItem>(page->container->getBaseItem(index))->Select->IsActiveSelf();
  };

  player.Tap(Cell(page->container, 0));
  EXPECT_TRUE(selected(0));
  EXPECT_TRUE(page->btnTrans->GetNode()->IsActiveSelf());
  EXPECT_TRUE(page->btnRelocate->GetNode()->IsActiveSelf());
  EXPECT_EQ(OneMapScene(), 100002) << "the chosen mark's map";
  EXPECT_EQ(server.Unexpected<PandosMarkReq>(), 0) << "a recorded mark is not recorded again";
  // The fixed mark. Choosing it moves the selection and the map, but leaves the reborn highlight
  // lit.
  player.Tap(Cell(page->container, 3));
  EXPECT_FALSE(selected(0));
  EXPECT_TRUE(selected(3));
  EXPECT_EQ(OneMapScene(), 100001);
  EXPECT_TRUE(window->rebornEfx->IsActiveSelf());

  player.Tap(Cell(page->container, 2));
  EXPECT_THAT(player.Alert(), HasSubstr("Open it with a Compass Key"));
  // Without a key, the mall that sells one is offered instead, and opens on the key.
  player.Tap("Unlock");
  // The client sees for itself that no key is held, and does not trouble the server.
  EXPECT_EQ(server.Unexpected<PandosUnlockReq>(), 0);
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Compass Key. Look for one in the shop?"));
  player.Tap("OK");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_THAT(player.Texts(WinID::Mall), Contains("Compass Key"));
  player.Close(WinID::Mall);

  // Only choosing the reborn mark itself ends the highlight, and it also clears the manager's
  // flag, so the next opening does not light it again.
  player.Tap(Cell(page->container, 4));
  EXPECT_FALSE(window->rebornEfx->IsActiveSelf());
  EXPECT_FALSE(CompassMgr::Inst().reborn);
  // The marks shown anew choose none, so there is nothing to travel to or record.
  ASSERT_TRUE(page->btnTrans->GetNode()->IsActiveSelf());
  player.Tap("Effects").Tap("Marks");
  EXPECT_FALSE(page->btnTrans->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->btnRelocate->GetNode()->IsActiveSelf());
}

// Each compass of the chooser says its uses; its tips inlay it.
TEST_F(CompassWindow, TheChooserSaysEachCompasssUsesAndItsTipsInlayIt) {
  // Two of the first compass and none of the others, so that the counts in the cells differ.
  ItemProtoInfo brass;
  brass.set_item_id(180116041);
  brass.set_item_num(2);
  SandboxBag::Of(server).Gain(server, brass);
  server.Settle();
  const auto window = Open(0, true);
  const Ref<UICompass> page = window->compass;
  // The uses are those of a new compass of each kind: 5, 10 and 20.
  const struct {
    const char* name;
    const char* uses;
    const char* held;
  } compasses[] = {
      {"Brass Compass", "Uses: 5", "2"}, {"Silver Compass", "Uses: 10", "0"}, {"Golden Compass", "Uses: 20", "0"}};
  for (int i = 0; i < 3; ++i) {
    const auto cell = As<UICompassCostItem>(page->costItemList->getBaseItem(i));
    EXPECT_THAT(cell->desc->GetText(), HasSubstr(compasses[i].name));
    EXPECT_THAT(cell->desc->GetText(), HasSubstr(compasses[i].uses));
    EXPECT_EQ(cell->numObj->GetText(), compasses[i].held) << compasses[i].name;
    EXPECT_TRUE(cell->numObj->GetNode()->IsActiveSelf()) << compasses[i].name;
  }
  player.Tap(Cell(page->costItemList, 1));
  // The tips offer to inlay even a compass that is not held, and the check for one comes only
  // after the tap.
  player.Tap("Put in");
  EXPECT_EQ(server.Unexpected<PandosInlayReq>(), 0) << "a compass not held is offered in the mall";
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Silver Compass. Look for one in the shop?"));
  UIMgr::Inst().ExitAllAlert();
  // The tips of the second compass are closed, so that the next tap on the same button meets those
  // of the first.
  UIMgr::Inst().Close(WinID::ItemTips);
  player.Tap(Cell(page->costItemList, 0));
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  player.Tap("Put in");
  // The fixture has another compass inlaid, so the question speaks of replacing it.
  EXPECT_THAT(player.Alert(), HasSubstr("Inlay Brass Compass in place of the compass"));
  player.Tap("OK");
  // The bag gave this item its number, so the expected value is looked up and not written down.
  EXPECT_EQ(server.Expect<PandosInlayReq>().item_idx(),
            BagMgr::Inst().GetBagItemFromID(180116041, ItemBindType::All)->gid);
}

// Coming back from a window over it (the mall, the bag), the page shows what may have changed meanwhile: the open
// chooser counts the compasses again, and the effect page offers the chosen effect's items again.
TEST_F(CompassWindow, ComingBackShowsTheItemsAnew) {
  const auto window = Open();
  const Ref<UICompass> page = window->compass;
  // The chooser opened from the compass's slot.
  player.Tap("CompassSlot").Tap("Extract");
  ASSERT_TRUE(page->itemChooser->IsActiveSelf());
  // Reads the count from the cell at each call, so it gives what the list shows at that moment.
  const auto brass = [&] { return As<UICompassCostItem>(page->costItemList->getBaseItem(0))->numObj->GetText(); };
  EXPECT_EQ(brass(), "0");
  player.Open(WinID::Package);
  // The case depends on this: if the bag left the window visible, coming back would not show it
  // anew.
  ASSERT_FALSE(window->GetNode()->IsActiveInHierarchy()) << "the bag takes the screen";
  // Gained while the window is hidden, so only the refresh on coming back can bring the count from
  // 0 to 1.
  ItemProtoInfo bought;
  bought.set_item_id(180116041);
  bought.set_item_num(1);
  SandboxBag::Of(server).Gain(server, bought);
  server.Settle();
  player.Close(WinID::Package);
  ASSERT_TRUE(window->GetNode()->IsActiveInHierarchy());
  EXPECT_TRUE(page->itemChooser->IsActiveSelf());
  EXPECT_EQ(brass(), "1");

  page->OnCloseItemChooser();
  player.Open(WinID::Package).Close(WinID::Package);
  EXPECT_FALSE(page->itemChooser->IsActiveSelf()) << "a closed chooser stays closed";

  player.Tap("Effects");
  player.Tap("Ember");
  player.Open(WinID::Package).Close(WinID::Package);
  // Ember was only chosen and its items were not opened before, so it is the return to the window
  // that opens them.
  EXPECT_TRUE(window->compassEfx->costItemPanel->IsActiveSelf());
  // The first tap closes the items that lie over the page, and the second closes the window.
  player.Tap("Outside").Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::StarSoul));
}

}  // namespace
}  // namespace kelm
