#include <gmock/gmock.h>

#include <tuple>

#include "base/Json.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Team.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/invites/InstanceInviteParam.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "hud/tracker/MainTeamUI.h"
#include "hud/tracker/PathMove.h"
#include "login/sdk/ServiceSettings.h"
#include "protocol/Team.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/PageReports.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Where the mover stands after each of a number of equal frames.
std::vector<Vec3> Walk(PathMove& mover, int frames) {
  std::vector<Vec3> places;
  for (int i = 0; i < frames; ++i) {
    RunFrames();
    places.push_back(mover.GetNode()->LocalPosition());
  }
  return places;
}

TEST_F(EngineTest, APathGoesRoundItsCornersAndStopsWithoutLoop) {
  const Ref<Node> node = Node::Create("mover");
  const Ref<PathMove> mover = node->AddComponent<PathMove>();
  RunFrames();
  const float step = mover->m_moveSpeed * Clock::DeltaTime();

  mover->SetRectPath(3.5f * step, -1.5f * step);
  mover->Restart();
  std::vector<Vec3> places = Walk(*mover, 10);
  // A frame that ends a segment stands still and starts the next one.
  EXPECT_EQ(places[0], Vec3(step, 0, 0));
  EXPECT_EQ(places[4], Vec3(3.5f * step, -step, 0));
  EXPECT_EQ(mover->CurrentIndex(), 3);

  mover->loop = false;
  Walk(*mover, 2);
  EXPECT_EQ(mover->CurrentIndex(), -1);
  const Vec3 rest = node->LocalPosition();
  EXPECT_EQ(Walk(*mover, 2).back(), rest);

  // Only a change beyond a hundredth starts the path anew.
  mover->SetCurrentIndex(2, true);
  mover->TrySetRectPath(3.5f * step + 0.005f, -1.5f * step);
  EXPECT_EQ(mover->CurrentIndex(), 2);
  mover->TrySetRectPath(3.5f * step, -3 * step);
  EXPECT_EQ(mover->CurrentIndex(), 0);

  mover->movePath = {Vec3(1, 1, 0)};
  mover->Restart();
  EXPECT_EQ(mover->CurrentIndex(), -1);
  EXPECT_EQ(Walk(*mover, 2).back(), rest);
}

TEST(PathMove, TheSegmentsOfAnIndex) {
  const struct {
    int index;
    bool loopSet;
    int current;
  } cases[] = {{-3, false, 0}, {1, false, 1}, {3, false, 3}, {4, true, 0}, {4, false, -1}, {9, true, 0}};
  for (const auto& c : cases) {
    PathMove mover;
    mover.StartToMove(Vec3(0, 0, 0), Vec3(10, -5, 0), 20, 2);
    mover.SetCurrentIndex(c.index, c.loopSet);
    EXPECT_EQ(mover.CurrentIndex(), c.current) << c.index;
  }
}

class Tracker : public InWorld {
 protected:
  Tracker() {
    panel = BindTaskAndTeamData::Current();
    MainTrackerMgr::selectId(0);
  }

  static Ptr<MainTrackerData> Entry(int id, int lines, const Ptr<TaskItemData>& task = nullptr) {
    const auto entry = New<MainTrackerData>();
    entry->id = id;
    entry->typeName = "Main";
    entry->name = fmt::format("Entry {}", id);
    entry->state = "On the way";
    if (task) entry->data = task;
    for (int i = 0; i < lines; ++i) {
      entry->trackerbar.Add(fmt::format("Line {}", i + 1));
      entry->trackerState.Add(fmt::format("{}/3", i));
    }
    return entry;
  }

  void Track(List<Ptr<MainTrackerData>> entries) {
    MainTrackerMgr::Inst().resData = std::move(entries);
    BindTaskAndTeamData::updateTrackerData(2);
    RunFrames(2);
  }

  Ref<MainTaskItemInfo> CellOf(int id) {
    for (const Ref<BaseItem>& cell :
         player.Find("Tracker/m_ContentTask")->GetComponent<ListItemContainer>()->GetAllShow()) {
      if (const auto entry = As<MainTaskItemInfo>(cell); entry && entry->getID() == id) return entry;
    }
    return {};
  }

  Ref<Node> Light() { return panel->GetNode()->GetComponentsInChildren<PathMove>(Inactive::Include)[0]->GetNode(); }

  Ref<BindTaskAndTeamData> panel;
};

TEST_F(Tracker, ACellGrowsWithItsLinesAndShowsNoMoreThanItsRows) {
  Track({Entry(2, 7)});
  const Ref<MainTaskItemInfo> seven = CellOf(2);
  ASSERT_TRUE(seven);
  EXPECT_FLOAT_EQ(seven->getHeight(), MainTaskItemInfo::GetHeightV(7));
  EXPECT_TRUE(player.Sees("Line 5"));
  EXPECT_FALSE(player.Sees("Line 6"));

  const auto placed = Entry(1, 3);
  placed->typeName = "Side";
  placed->typeTitle = "Chapter 2";
  placed->map = "Kelmford Fields";
  Track({placed, Entry(2, 2)});
  // Its kind, its chapter, its name, its map and its state, each in its place.
  for (const auto& [name, text] : {std::pair{"m_type", "Side"},
                                   {"m_title", "Chapter 2"},
                                   {"m_name", "Entry 1"},
                                   {"m_map", "(Kelmford Fields)"},
                                   {"m_state", "On the way"}}) {
    EXPECT_EQ(CellOf(1)->GetNode()->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText(), text) << name;
  }
  EXPECT_EQ(CellOf(2)->GetNode()->FindInTree("m_map")->GetComponent<sp2dUILabel>()->GetText(), "");
  const Ref<MainTaskItemInfo> three = CellOf(1);
  ASSERT_TRUE(three);
  EXPECT_FLOAT_EQ(three->getHeight(), 134);
  const Ref<Node> highlight = three->GetNode()->FindChild("m_update");
  EXPECT_FLOAT_EQ(highlight->LocalPosition().y, -67);
  EXPECT_FLOAT_EQ(highlight->LocalScale().y, 134 * 2.34f / 96);
  EXPECT_TRUE(player.Sees("Line 3"));
  EXPECT_TRUE(player.Sees("2/3"));

  player.Shot("tracker-entries");
  Screen::Resize(854, 480);
  RunFrames(2);
  player.Shot("tracker-entries-854x480");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());

  // A change of contents redraws; a change in the number of lines rebuilds, with the new height.
  MainTrackerMgr::Inst().resData[0]->name = "Renamed";
  BindTaskAndTeamData::updateTrackerData(1);
  EXPECT_TRUE(player.Sees("Renamed"));
  MainTrackerMgr::Inst().resData[0]->trackerbar.RemoveAt(2);
  BindTaskAndTeamData::updateTrackerData(1);
  RunFrames(2);
  EXPECT_FLOAT_EQ(CellOf(1)->getHeight(), 110);
}

TEST_F(Tracker, TheLightFollowsTheSelectionAfterThreeFrames) {
  Track({Entry(1, 1), Entry(2, 2)});
  MainTrackerMgr::selectId(2);
  RunFrames();
  EXPECT_EQ(Light()->Parent(), CellOf(2)->SelectAnchor());
  EXPECT_FALSE(Light()->IsActiveSelf());
  RunFrames(2);
  EXPECT_FALSE(Light()->IsActiveSelf());
  RunFrames();
  EXPECT_TRUE(Light()->IsActiveSelf());
  RunSeconds(0.3f);
  // It runs along the cell's edges, below its anchor.
  const Vec3 place = Light()->LocalPosition();
  EXPECT_TRUE(place.y == 0 || place.x == 240 || place.x == 0) << place.x << " " << place.y;
  EXPECT_LE(place.y, 0);

  MainTrackerMgr::selectId(1);
  RunFrames();
  EXPECT_EQ(Light()->Parent(), CellOf(1)->SelectAnchor());
  EXPECT_FALSE(Light()->IsActiveSelf());

  // A rebuild that leaves its cell keeps the light; clearing the selection parks it.
  MainTrackerMgr::selectId(0);
  RunFrames();
  EXPECT_EQ(Light()->Parent(), player.Find("Tracker/pathMoveRoot"));
  EXPECT_FALSE(Light()->IsActiveSelf());
}

TEST_F(Tracker, TheLightOutlivesTheCellsOfAHiddenList) {
  Track({Entry(1, 1)});
  MainTrackerMgr::selectId(1);
  RunFrames();
  ASSERT_EQ(Light()->Parent(), CellOf(1)->SelectAnchor());
  // The team tab hides the list while the light still waits to be shown.
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(5);
  ASSERT_TRUE(Light());
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTaskTab);
  RunFrames(6);
  EXPECT_EQ(Light()->Parent(), CellOf(1)->SelectAnchor());
  EXPECT_TRUE(Light()->IsActiveSelf());
}

TEST_F(Tracker, ATapSelectsTheEntryAndRunsItsAction) {
  const auto task = New<TaskItemData>();
  task->dynamicId = 5;  // the tap hands the task to the automatic run, whose task then counts as the selection
  const auto entry = Entry(5, 1, task);
  int actions = 0;
  entry->selectedAction = [&actions](const Ptr<MainTrackerData>&) { ++actions; };
  Track({Entry(4, 1), entry});
  // Where the analytics are switched on, the tap is reported.
  const auto pages = CollectReportedPages(http);
  player.Tap(CellOf(5)->GetNode());
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(MainTrackerMgr::selectId(), 5);
  EXPECT_TRUE(RunUntil([&] { return !pages.IsEmpty(); }, 2));
  EXPECT_THAT(pages.Items(), testing::ElementsAre("page/Quest/QuestClick"));
  ServiceSettings::pageAnalytics = false;
  EXPECT_EQ(MainTrackerMgr::selectType, 1);
  // A tap breaks a timed action that runs.
  const auto mining = New<MainBtnTipsParam>();
  mining->btnType = MainBtnType::Mining;
  MainTipsMgr::Inst().Show(mining);
  player.Tap("Prompt");
  ASSERT_EQ(MainTipsMgr::Inst().showStatus(), 2);
  player.Tap(CellOf(4)->GetNode());
  EXPECT_EQ(MainTrackerMgr::selectType, 2);
  EXPECT_EQ(MainTipsMgr::Inst().showStatus(), 0);

  // Redrawing the list shows the selection again, but is no tap.
  player.Tap(CellOf(5)->GetNode());
  BindTaskAndTeamData::updateTrackerData(2);
  RunFrames(2);
  EXPECT_EQ(actions, 2);

  // While the player follows his leader a tap runs nothing, and says why.
  GameData::playerProperty()->stateKey.add(enumPlayerStateKey::Follow);
  player.Tap(CellOf(5)->GetNode());
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(player.Alert(), "You are following your leader.");
  GameData::playerProperty()->stateKey.remove(enumPlayerStateKey::Follow);
}

// Each tap on the entry of a task that wants an item shows that item's tip again.
TEST_F(Tracker, EachTapOnAnItemTasksEntryShowsTheItemsTip) {
  auto row = New<TaskDataConfig>();
  row->id = 920001;
  row->type = 2;
  const auto task = New<TaskItemData>();
  task->config = row;
  task->dynamicId = 920001;
  task->status(enumTaskStatus::HasGet);
  const auto wanted = MakeCondition(301, 180102002, 3);
  wanted->data(task.Get());
  task->needConds.Add(wanted);
  const auto entry = Entry(920001, 1, task);
  // As the task's run does, once it has started.
  entry->selectedAction = [task](const Ptr<MainTrackerData>&) { task->DoTracker(-1); };
  Track({entry});
  for (int tap = 0; tap < 2; ++tap) {
    SCOPED_TRACE(tap);
    player.Tap(CellOf(920001)->GetNode());
    player.Settle();
    EXPECT_TRUE(player.Shows(WinID::ItemTips));
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// A window that covers the main screen hides the tracker; when it closes, the rows are there and a tap still works.
TEST_F(Tracker, ACoveredTrackerShowsItsRowsAgainAndTakesTaps) {
  const auto task = New<TaskItemData>();
  task->dynamicId = 5;
  const auto entry = Entry(5, 1, task);
  int actions = 0;
  entry->selectedAction = [&actions](const Ptr<MainTrackerData>&) { ++actions; };
  Track({Entry(4, 1), entry});
  for (const WinID cover : {WinID::Package, WinID::Task}) {
    player.Open(cover);
    ASSERT_FALSE(panel->GetNode()->IsActiveInHierarchy()) << "covered by " << static_cast<int>(cover);
    player.Close(cover);
    RunFrames(2);
    EXPECT_TRUE(player.Sees("Entry 4")) << "after " << static_cast<int>(cover);
    ASSERT_TRUE(CellOf(5)) << "after " << static_cast<int>(cover);
    const int before = actions;
    player.Tap(CellOf(5)->GetNode());
    EXPECT_EQ(actions, before + 1) << "after " << static_cast<int>(cover);
    EXPECT_EQ(MainTrackerMgr::selectId(), 5);
  }
  EXPECT_EQ(actions, 2) << "uncovering is no tap";
}

TEST_F(Tracker, ACountdownRunsOnlyForAnAcceptedTimedTask) {
  const auto task = New<TaskItemData>();
  task->status(enumTaskStatus::CanGet);
  const auto entry = Entry(3, 1, task);
  entry->totalTime = 90;
  entry->state = "Waiting";
  const uint32_t now = GameData::Inst().CurTime();
  entry->acceptTime = now - 25;
  Track({entry});
  const Ref<MainTaskItemInfo> cell = CellOf(3);
  EXPECT_FALSE(cell->UpdateTime());

  task->status(enumTaskStatus::HasGet);
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Sees("01:05") || player.Sees("01:04"));

  // An accept time a little ahead of the server's clock counts from the whole time, not from a wrapped one.
  entry->acceptTime = now + 10;
  EXPECT_TRUE(cell->UpdateTime());
  EXPECT_TRUE(player.Sees("01:30"));

  entry->acceptTime = now - 200;
  EXPECT_TRUE(cell->UpdateTime());
  EXPECT_FALSE(player.Sees("Waiting"));
  EXPECT_FALSE(player.Sees("00:00"));
}

TEST_F(Tracker, ACompletionFlashesAndIsReplayedToALaterCell) {
  const auto task = New<TaskItemData>();
  const auto entry = Entry(8, 1, task);
  entry->UpdateView(static_cast<uint32_t>(enumTaskStatus::Complete));
  Track({entry});
  const Ref<Node> highlight = CellOf(8)->GetNode()->FindChild("m_update");
  EXPECT_TRUE(highlight->IsActiveSelf());
  EXPECT_EQ(entry->lastState, 0u);
  RunSeconds(2.1f);
  EXPECT_FALSE(highlight->IsActiveSelf());

  entry->UpdateView(static_cast<uint32_t>(enumTaskStatus::Complete));
  EXPECT_TRUE(highlight->IsActiveSelf());
  entry->UpdateView(static_cast<uint32_t>(enumTaskStatus::HasGet));
  EXPECT_FALSE(highlight->IsActiveSelf());

  // A second completion within the flash starts its two seconds over.
  entry->UpdateView(static_cast<uint32_t>(enumTaskStatus::Complete));
  RunSeconds(1.5f);
  entry->UpdateView(static_cast<uint32_t>(enumTaskStatus::Complete));
  RunSeconds(1.5f);
  EXPECT_TRUE(highlight->IsActiveSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(highlight->IsActiveSelf());

  // A cell that shows another entry is no longer told.
  Track({Entry(9, 1)});
  EXPECT_FALSE(entry->viewUpdate);
}

TEST_F(Tracker, TappingTheShownTaskTabAsksForTheTaskWindowAtTheSelectedEntry) {
  Track({Entry(1, 1), Entry(4, 1)});
  MainTrackerMgr::selectId(4);
  // In exile the window stays shut.
  ExileMgr::Inst().isIn = true;
  player.Tap("QuestTab");
  EXPECT_EQ(TaskUIMgr::openParm->appointedTask, 4);
  EXPECT_FALSE(player.Shows(WinID::Task));

  ExileMgr::Inst().isIn = false;
  player.Tap("QuestTab");
  EXPECT_TRUE(player.Shows(WinID::Task));
  EXPECT_EQ(UIMgr::Inst().GetWinParam<TaskUIParam>(WinID::Task), TaskUIMgr::openParm);
  player.Close(WinID::Task);
  EXPECT_EQ(panel->ClickIndex(), BindTaskAndTeamData::kTaskTab);
}

TEST_F(Tracker, TwoFoldClicksInATenthFoldOnce) {
  Track({Entry(1, 1)});
  const Ref<Node> list = player.Find("Tracker/m_ContentTask");
  const Vec3 home = list->LocalPosition();
  player.Tap("FoldTracker");
  panel->LeftSwitchClickEvent();
  RunSeconds(0.6f);
  EXPECT_TRUE(panel->IsFolded());
  EXPECT_EQ(list->LocalPosition(), player.Find("Tracker/m_ContentScrollPosition")->LocalPosition());
  EXPECT_FLOAT_EQ(player.Find("FoldTracker")->LocalEuler().z, 180);

  player.Tap("FoldTracker");
  RunSeconds(0.6f);
  EXPECT_EQ(list->LocalPosition(), home);
}

// A tap on either tab unfolds a folded tracker.
TEST_F(Tracker, EitherTabUnfoldsAFoldedTracker) {
  Track({Entry(1, 1)});
  for (const char* tab : {"TeamTab", "QuestTab"}) {
    player.Tap("FoldTracker");
    RunSeconds(0.6f);
    ASSERT_TRUE(panel->IsFolded()) << tab;
    player.Tap(tab);
    ClaimTeamWindow();
    EXPECT_FALSE(panel->IsFolded()) << tab;
  }
}

// A team made while the quests are shown turns the tracker to the team's tab.
TEST_F(Tracker, ANewTeamTurnsTheTrackerToItsTab) {
  ASSERT_EQ(panel->ClickIndex(), BindTaskAndTeamData::kTaskTab);
  UITeamMgr::TeamRetnObj made;
  made.m_Type = UITeamMgr::TeamRetnType::CreateTeam;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, made);
  ClaimTeamWindow();
  EXPECT_EQ(panel->ClickIndex(), BindTaskAndTeamData::kTeamTab);
  EXPECT_TRUE(panel->GetNode()->FindInTree("m_ContentTeam")->IsActiveSelf());
  EXPECT_TRUE(panel->GetNode()->FindInTree("TeamTab")->GetComponent<Toggle>()->IsOn());
}

// The sandbox opens the teams to every role, so the tab shows the team's content, which counts nobody yet.
// The backing behind the quests is as tall as their rows, up to the tracker's room; the team's page fills that room.
TEST_F(Tracker, TheBackingIsAsTallAsTheQuestsItHolds) {
  const auto backing = [this] {
    const Ref<Node> back = player.Find("Tracker/Backing");
    return SubtreeBounds(*back).size.y;
  };
  const auto cells = [this] {
    float low = 1e6f;
    float high = -1e6f;
    for (const Ref<BaseItem>& cell :
         player.Find("Tracker/m_ContentTask")->GetComponent<ListItemContainer>()->GetAllShow()) {
      const Bounds box = SubtreeBounds(*cell->GetNode());
      low = std::min(low, box.Min().y);
      high = std::max(high, box.Max().y);
    }
    return high - low;
  };
  Track({Entry(1, 1)});
  EXPECT_NEAR(backing(), cells(), 8) << "one quest of one line";
  player.Shot("tracker-one-quest");
  Track({Entry(1, 3), Entry(2, 2)});
  EXPECT_NEAR(backing(), 184, 1) << "two quests fill the room";
  player.Tap("TeamTab");
  ClaimTeamWindow();
  EXPECT_NEAR(backing(), 184, 1) << "the team's page";
}

// Two entries of one line each, the second chosen, are both shown whole: neither is cut at the list's edges.
TEST_F(Tracker, TwoEntriesOfOneLineFitWhole) {
  MainTrackerMgr::selectId(2);
  Track({Entry(1, 1), Entry(2, 1)});
  const Ref<Node> list = player.Find("Tracker/m_ContentTask");
  // The list hangs from its top left corner, and is 180 high.
  const float top = list->Position().y;
  for (const int id : {1, 2}) {
    const Ref<MainTaskItemInfo> cell = CellOf(id);
    ASSERT_TRUE(cell) << id;
    const Bounds box = cell->GetNode()->GetComponentInChildren<Sprite>()->WorldBounds();
    EXPECT_LE(box.Max().y, top + 0.5f) << "entry " << id << " reaches above the list";
    EXPECT_GE(box.Min().y, top - 180.5f) << "entry " << id << " reaches below the list";
  }
}

TEST_F(Tracker, TheTeamTabIsOpenAndTheCountIsEmptyWithoutATeam) {
  player.Tap("TeamTab");
  ClaimTeamWindow();
  EXPECT_EQ(panel->ClickIndex(), BindTaskAndTeamData::kTeamTab);
  EXPECT_TRUE(player.Find("Tracker/m_ContentTeam")->IsActiveInHierarchy());

  const auto team = UITeamMgr::Inst().TeamInfoLib();
  for (uint64_t id : {11, 12, 13}) team->mList.Add(New<InstanceCharInfoItem>(InstanceCharInfoItem{.cid = id}));
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, UITeamMgr::TeamRetnObj{});
  EXPECT_TRUE(player.Sees("3/5"));
  team->mList.Clear();
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, UITeamMgr::TeamRetnObj{});
  EXPECT_EQ(player.Find("teamCountText")->GetComponent<sp2dUILabel>()->GetText(), "");
}

// A player who matches alone for a team keeps to the team tab: the quest tab takes no tap until the matching ends.
TEST_F(Tracker, TheQuestTabIsShutOnlyWhileMatchingWithoutATeam) {
  UITeamMgr& team = UITeamMgr::Inst();
  for (const auto& [inTeam, matching, open] :
       {std::tuple{false, true, false}, {false, false, true}, {true, true, true}}) {
    team.isHaveTeam = inTeam;
    team.set_IsAutoMatchTeam(matching);
    EXPECT_EQ(player.Find("QuestTab")->GetComponent<Button>()->IsClickable(), open)
        << (inTeam ? "in a team, " : "alone, ") << (matching ? "matching" : "not matching");
  }
  team.isHaveTeam = false;
  team.set_IsAutoMatchTeam(false);
}

// In an instance the helper's gift shows only to a player twenty levels or more above the instance's own.
TEST_F(Tracker, TheHelpersGiftShowsOnlyToAPlayerFarAboveTheInstance) {
  constexpr int kInstance = 949301;
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  InstanceMgr::Inst().curInstanceId = kInstance;
  const int level = static_cast<int>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL));
  for (const auto& [above, shown] : {std::pair{19, false}, {20, true}}) {
    ConfigMgr::Inst().DuplicateDuplicate.Put(
        {.duplicateID = kInstance, .levelLimit = level - above, .helpreward = 180101001});
    GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, Any());
    EXPECT_EQ(bool(player.Find("Tracker/gift")), shown) << above;
  }
  // The gift wears its item's icon, grey while no member below its level helps, under its caption.
  const auto text = [&](std::string_view name) {
    return panel->GetNode()->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText();
  };
  const Ref<Sprite> icon = player.Find("btnGift")->GetComponent<Sprite>();
  EXPECT_EQ(icon->SpriteName(), "potion_hp");
  EXPECT_TRUE(icon->IsGrey());
  EXPECT_EQ(text("lb_get"), "Helper's gift");
  // A tap on the gift tells what it brings, and a tap on the mask around it puts that away.
  EXPECT_FALSE(player.Find("Tracker/gift/tip"));
  player.Tap("btnGift");
  EXPECT_TRUE(player.Find("Tracker/gift/tip"));
  EXPECT_EQ(text("lb_desc"), fmt::format("Bring members below level {}, at least 2", level - 20 + 10));
  player.Tap("btnMask");
  EXPECT_FALSE(player.Find("Tracker/gift/tip"));
}

// The team's news, at the start and at each change, lists the team's members anew.
TEST_F(Tracker, TheTeamsNewsListsItsMembersAnew) {
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames();
  UITeamMgr& teams = UITeamMgr::Inst();
  teams.isHaveTeam = true;
  const auto team = teams.TeamInfoLib();
  team->mList.Add(
      New<InstanceCharInfoItem>(InstanceCharInfoItem{.cid = GameData::playerProperty()->id, .name = "Myself"}));
  for (const auto [type, name] : {std::pair{UITeamMgr::TeamRetnType::InitTeamInfo, "Brena"},
                                  {UITeamMgr::TeamRetnType::UpdateInfoTeam, "Tomas"}}) {
    team->mList.Add(New<InstanceCharInfoItem>(
        InstanceCharInfoItem{.cid = team->mList.Count() + 20u, .name = name, .level = 12, .hp = 30, .maxhp = 60}));
    UITeamMgr::TeamRetnObj news;
    news.m_Type = type;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, news);
    RunFrames(2);
    EXPECT_TRUE(player.Sees(name)) << name;
  }
  team->mList.Clear();
  teams.isHaveTeam = false;
}

TEST_F(Tracker, TheTeamListLeavesOutThePlayerAndWhoeverLeft) {
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames();
  const Ref<MainTeamUI> content = player.Find("Tracker/m_ContentTeam")->GetComponent<MainTeamUI>();
  const auto members = New<InstanceCharInfoLibrary>();
  const auto add = [&](uint64_t id, std::string name, bool left) {
    members->mList.Add(New<InstanceCharInfoItem>(
        InstanceCharInfoItem{.cid = id, .name = std::move(name), .level = 12, .hp = 30, .maxhp = 60, .isLeave = left}));
  };
  add(GameData::playerProperty()->id, "Myself", false);
  add(21, "Brena", false);
  add(22, "Gone", true);
  content->ShowTeamInfo(members);
  RunFrames(2);
  EXPECT_EQ(content->ListedCount(), 1);
  EXPECT_TRUE(player.Sees("Brena"));
  EXPECT_FALSE(player.Sees("Myself"));
  EXPECT_FALSE(player.Sees("Gone"));

  // Alone in a team and not matching: the hint to look for more, which a second member takes away.
  const auto team = UITeamMgr::Inst().TeamInfoLib();
  team->mList.Add(members->mList[0]);
  content->ShowAutoMatch();
  EXPECT_TRUE(player.Sees("Look for more in Find"));
  player.Shot("tracker-team");
  team->mList.Add(members->mList[1]);
  content->ShowAutoMatch();
  EXPECT_FALSE(player.Sees("Look for more in Find"));

  // Matching shows, with its target, for whoever stands alone in his team, and not once a second member has come.
  UITeamMgr& teams = UITeamMgr::Inst();
  teams.set_IsAutoMatchTeam(true);
  const auto target = ConfigMgr::GetTeamTeamCfg(teams.TeamObjectId);
  const std::string matching = teams.TeamObjectId > 0 && target ? target->TeamName : "Matching...";
  content->ShowAutoMatch();
  EXPECT_FALSE(player.Sees(matching));
  team->mList.RemoveAt(1);
  content->ShowAutoMatch();
  EXPECT_TRUE(player.Sees(matching));
  // Whoever matches alone, or leads the team, may stop; a member may not.
  EXPECT_TRUE(player.Sees("Stop matching"));
  teams.isHaveTeam = true;
  teams.LeaderId = 21;
  content->ShowAutoMatch();
  EXPECT_FALSE(player.Sees("Stop matching"));
  teams.LeaderId = GameData::playerProperty()->id;
  content->ShowAutoMatch();
  EXPECT_TRUE(player.Sees("Stop matching"));
  teams.isHaveTeam = false;
  teams.LeaderId = 0;
  UITeamMgr::Inst().set_IsAutoMatchTeam(false);
  content->ShowAutoMatch();
  EXPECT_FALSE(player.Sees("Stop matching"));
  team->mList.Clear();
}

// Without a team the tab makes one; in one, the leader's buttons call and release the followers.
TEST_F(Tracker, TheTeamTabMakesATeamAndItsLeaderCallsTheFollowers) {
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  ASSERT_TRUE(player.CanTap("MakeTeam"));
  EXPECT_FALSE(player.CanTap("CallToFollow"));
  player.Tap("MakeTeam");
  server.Expect<CWCreateTeamReq>();
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::CreateTeam)) << "a new team opens its own window";
  ClaimTeamWindow();
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  EXPECT_FALSE(player.CanTap("MakeTeam"));
  EXPECT_TRUE(player.CanTap("CallToFollow"));
  EXPECT_TRUE(player.CanTap("ReleaseFollow"));
  EXPECT_FALSE(player.CanTap("Follow")) << "the members' buttons";
  player.Tap("CallToFollow");
  server.Expect<CWTeamFollowReq>();
  player.Tap("ReleaseFollow");
  server.Expect<CWCancelFollowReq>();
}

// The team tab opens the team's own window in a team, and says why not where no team can be made.
TEST_F(Tracker, TheTeamTabOpensTheTeamsWindowOrSaysWhyNot) {
  UITeamMgr& team = UITeamMgr::Inst();
  team.isHaveTeam = true;
  player.Tap("TeamTab");
  EXPECT_TRUE(player.Shows(WinID::CreateTeam));
  EXPECT_FALSE(player.Shows(WinID::Team));
  EXPECT_EQ(UIMgr::Inst().GetWinParam<CreateTeamIwinParam>(WinID::CreateTeam)->m_Type, 1) << "on the team's own page";
  ClaimTeamWindow();
  // While an instance's invitation waits for an answer, the team's window waits too.
  const auto question = New<InstanceInviteParam>();
  question->instanceid = 7200202;
  question->areaid = 7200124;
  player.Open(WinID::InstanceInvite, question);
  panel->ToggleTeamClickEvent();
  EXPECT_EQ(player.Alert(), "Answer the instance's invitation first.");
  EXPECT_FALSE(player.Shows(WinID::CreateTeam));
  player.Close(WinID::InstanceInvite);
  player.Tap("QuestTab");
  team.isHaveTeam = false;
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  player.Tap("TeamTab");
  EXPECT_FALSE(player.Shows(WinID::Team));
  EXPECT_FALSE(player.Shows(WinID::CreateTeam));
  EXPECT_EQ(player.Alert(), "That cannot be done in an instance.");
}

// Each member's cell shows his state: the leader's crown, a follower's sign, "Fallen" for the dead who are online,
// "Offline" for the others, and his share of health.
TEST_F(Tracker, EachMembersCellShowsHisState) {
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames();
  const Ref<MainTeamUI> content = player.Find("Tracker/m_ContentTeam")->GetComponent<MainTeamUI>();
  const auto members = New<InstanceCharInfoLibrary>();
  const struct {
    const char* name;
    bool leader, follows, online, dead;
    int hp;
    bool crown, sign, fallen, offline;
  } rows[] = {
      {"Lead", true, true, true, false, 60, true, false, false, false},
      {"Tail", false, true, true, false, 15, false, true, false, false},
      {"Dead", false, false, true, true, 0, false, false, true, false},
      {"Away", false, false, false, true, 30, false, false, false, true},
  };
  uint64_t id = 30;
  for (const auto& row : rows) {
    members->mList.Add(New<InstanceCharInfoItem>(InstanceCharInfoItem{.cid = ++id,
                                                                      .name = row.name,
                                                                      .vocation = 2,
                                                                      .isLeader = row.leader,
                                                                      .level = 12,
                                                                      .hp = row.hp,
                                                                      .maxhp = 60,
                                                                      ._isOnline = row.online,
                                                                      ._isDie = row.dead,
                                                                      ._isFollow = row.follows}));
  }
  content->ShowTeamInfo(members);
  RunFrames(2);
  const auto cellAt = [&](int index) {
    for (const Ref<MainTeamItemUI>& each : content->GetNode()->GetComponentsInChildren<MainTeamItemUI>()) {
      if (each->m_Index == index) return each->GetNode();
    }
    return Ref<Node>();
  };
  for (int index = 0; index < static_cast<int>(std::size(rows)); ++index) {
    const auto& row = rows[index];
    SCOPED_TRACE(row.name);
    const Ref<Node> cell = cellAt(index);
    ASSERT_TRUE(cell);
    const auto shownSprite = [&](std::string_view name) {
      for (const auto& sprite : cell->GetComponentsInChildren<Sprite>()) {
        if (sprite->SpriteName() == name && sprite->GetNode()->IsActiveInHierarchy()) return true;
      }
      return false;
    };
    const auto shownText = [&](std::string_view text) {
      for (const auto& label : cell->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == text && label->GetNode()->IsActiveInHierarchy()) return true;
      }
      return false;
    };
    EXPECT_EQ(shownSprite("main_leader"), row.crown);
    EXPECT_EQ(shownSprite("symbol_people"), row.sign);
    EXPECT_EQ(shownText("Fallen"), row.fallen);
    EXPECT_EQ(shownText("Offline"), row.offline);
    EXPECT_FLOAT_EQ(cell->GetComponentInChildren<ProgressBar>()->Value(), row.hp / 60.f);
    EXPECT_TRUE(shownText("12")) << "his level";
    EXPECT_TRUE(shownSprite("head_magician")) << "his profession's face";
  }
}

TEST_F(Tracker, ADungeonTrackClearsTheSelectionAtEveryRefresh) {
  MainTrackerMgr::selectId(2);
  Track({Entry(1, 1), Entry(2, 1)});
  const Ref<ListItemContainer> list = player.Find("Tracker/m_ContentTask")->GetComponent<ListItemContainer>();
  EXPECT_EQ(list->clickSelIndex, 1);

  MainTrackDuplicate::Inst().id = 5;
  BindTaskAndTeamData::updateTrackerData(1);
  RunFrames(4);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
  EXPECT_EQ(list->clickSelIndex, 0);
  EXPECT_TRUE(CellOf(1));
  EXPECT_FALSE(Light()->IsActiveInHierarchy());
  MainTrackDuplicate::Inst().id = 0;
}

// Without a team, in an instance the tab lists the instance's other members, and follows their news and departures.
TEST_F(Tracker, InAnInstanceWithoutATeamTheTabListsItsMembers) {
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  const auto members = InstanceMgr::Inst().CharInfoLib();
  const auto add = [&](uint64_t id, std::string name) {
    members->mList.Add(New<InstanceCharInfoItem>(
        InstanceCharInfoItem{.cid = id, .name = std::move(name), .level = 9, .hp = 10, .maxhp = 10}));
  };
  add(41, "Oswin");
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Oswin"));
  add(42, "Wren");
  const auto news = New<InstanceMgr::InstanceRetnObj>();
  news->type = InstanceMgr::InstanceRetnType::CharInfo;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Instance, news);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Wren"));
  members->mList.RemoveAt(0);
  const auto left = New<RoomMgr::RoomRetnObj>();
  left->type = RoomMgr::RoomRetnType::NotifyLeave;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Room, left);
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Oswin"));
  EXPECT_TRUE(player.Sees("Wren"));
  members->mList.Clear();
}

// The team tab's Find opens the team finder, and Stop matching asks the server to stop matching for that target.
TEST_F(Tracker, FindOpensTheFinderAndStopMatchingAsksTheServer) {
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  player.Tap("FindTeam");
  EXPECT_TRUE(player.Shows(WinID::FindTeam));
  player.Close(WinID::FindTeam);
  player.Settle();
  UITeamMgr& team = UITeamMgr::Inst();
  team.set_IsAutoMatchTeam(true);
  team.TeamObjectId = 3;
  player.Find("Tracker/m_ContentTeam")->GetComponent<MainTeamUI>()->ShowAutoMatch();
  server.Mute<WCAutoMatchReq>();
  player.Tap("Stop matching");
  const WCAutoMatchReq stop = server.Expect<WCAutoMatchReq>();
  EXPECT_EQ(stop.isAutoMatch(), 0u);
  EXPECT_EQ(stop.teamObject(), 3u);
  team.set_IsAutoMatchTeam(false);
  team.TeamObjectId = 0;
}

}  // namespace
}  // namespace kelm
