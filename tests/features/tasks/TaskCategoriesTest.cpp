// The thin categories' counters and progress texts, and the bounty board's prices, countdown and slot signs.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Npc.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/Task102GridInfo.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskRightSideUILogic.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "protocol/Guild.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

Ptr<TaskDynamicByType> Category(int key) {
  for (const TaskDynamicByType::Declared& declared : TaskDynamicByType::DeclaredCategories()) {
    if (declared.key == key) {
      const Ptr<TaskDynamicByType> category = declared.make();
      category->taskType = key;
      return category;
    }
  }
  return nullptr;
}

class TaskCategories : public EngineTest {
 protected:
  TaskCategories() { LoadSandboxTables(); }
};

TEST_F(TaskCategories, EveryKeyOfTheFamilyIsDeclared) {
  for (const int key : {1, 2, 101, 102, 104, 105, 106, 107, 108, 109}) EXPECT_TRUE(Category(key)) << key;
}

TEST_F(TaskCategories, ARefreshNoticeResetsTheCountersOfItsKindOnly) {
  // Kind 1 is the daily refresh, kind 2 the weekly one; main, branch and collecting tasks are never reset by either.
  const struct {
    int key;
    bool byKind1;
    bool byKind2;
  } cases[] = {{1, false, false},  {2, false, false},  {101, false, true}, {102, true, false},  {104, false, true},
               {105, true, false}, {106, true, false}, {107, true, false}, {108, false, false}, {109, true, false}};
  for (const auto& c : cases) {
    for (const int kind : {1, 2}) {
      const auto category = Category(c.key);
      category->current = 7;
      category->DataFresh(kind);
      EXPECT_EQ(category->current, (kind == 1 ? c.byKind1 : c.byKind2) ? 0 : 7) << c.key << " kind " << kind;
    }
  }
}

// A task of a category has a chapter made for it, which carries the rewards its category's row shows.
TEST_F(TaskCategories, ACategorysTaskHasAChapterWithTheRewardsItsRowShows) {
  TaskMgr::Inst().dynamic.init();
  const Ptr<TaskItemData> task =
      TaskDynamic::GetTaskItemData(950201, 77001, 95002, nullptr, enumTaskStatus::CanGet, nullptr, nullptr);
  ASSERT_TRUE(task && task->configChapter);
  const List<Ptr<TaskComplex>>& shown = task->configChapter->m_award;
  ASSERT_EQ(shown.Count(), 1) << "itemRewardshow=180195001=1";
  EXPECT_EQ(shown[0]->type_0, 180195001);
  EXPECT_EQ(shown[0]->id_1, 1);
}

// A text the tables lack is logged, and the task stands with stand-in words rather than blank ones.
TEST_F(TaskCategories, ATaskWhoseTextIsInNoTableStandsWithStandInWords) {
  TaskMgr::Inst().dynamic.init();
  const Ptr<TaskItemData> task =
      TaskDynamic::GetTaskItemData(950201, 77002, 95999, nullptr, enumTaskStatus::CanGet, nullptr, nullptr);
  EXPECT_TRUE(Logged("95999"));
  ASSERT_TRUE(task && task->config);
  EXPECT_EQ(task->GetTaskName(), "taskName");
  EXPECT_EQ(task->config->desc, "taskDescribe");
}

TEST_F(TaskCategories, ProgressReadsAsACountOfTheLevelRowOrARingOfTen) {
  const auto loop = Category(101);
  loop->dynamic = ConfigMgr::GetTaskdynamicTaskCfg(950101);
  loop->current = 4;
  EXPECT_EQ(loop->progress(), "4/10");
  const struct {
    int key;
    int row;
    const char* text;
  } counts[] = {{104, 950401, "2/10"}, {105, 950501, "2/5"}, {108, 950801, "2/5"}};
  for (const auto& c : counts) {
    const auto category = Category(c.key);
    category->dynamic = ConfigMgr::GetTaskdynamicTaskCfg(c.row);
    category->current = 2;
    EXPECT_EQ(category->progress(), c.text) << c.key;
  }
  const struct {
    int current;
    const char* text;
  } rings[] = {{0, "0/10"}, {1, "1/10"}, {10, "10/10"}, {11, "1/10"}, {20, "10/10"}, {30, "10/10"}, {31, "1/10"}};
  for (const int key : {106, 107, 109}) {
    for (const auto& ring : rings) {
      const auto category = Category(key);
      category->current = ring.current;
      EXPECT_EQ(category->progress(), ring.text) << key << " at " << ring.current;
    }
  }
  for (const int key : {1, 2, 102}) EXPECT_EQ(Category(key)->progress(), "") << key;
}

class Bounty : public TaskCategories {
 protected:
  Ptr<TaskDynamic_102_Bounty> bounty = Cast<TaskDynamic_102_Bounty>(Category(102));
};

TEST_F(Bounty, TheRefreshPriceIsThatOfTheLastTierStartedAtTheNextRefresh) {
  bounty->refreshPriceList = {{1, 3, 0}, {4, 6, 10}, {7, 99, 20}};
  const struct {
    int used;
    int price;
  } cases[] = {{0, 10}, {3, 10}, {5, 10}, {6, 20}, {99, 20}};
  for (const auto& c : cases) {
    bounty->refreshTimes = c.used;
    EXPECT_EQ(bounty->GetFreshCost(), c.price) << c.used << " used";
  }
  bounty->refreshPriceList = {{3, 5, 15}};
  bounty->refreshTimes = 0;
  EXPECT_EQ(bounty->GetFreshCost(), 15) << "before the first tier";
  bounty->refreshPriceList.Clear();
  EXPECT_EQ(bounty->GetFreshCost(), 0);
}

TEST_F(Bounty, SetUpReadsTheRowsAndTheKeepersByMapGroup) {
  bounty->initData();
  EXPECT_EQ(bounty->maxRefreshTimes, 3);
  EXPECT_EQ(bounty->diamondCost, 20);
  EXPECT_EQ(bounty->bountyNpcInMainCity, 240150170);
  ASSERT_EQ(bounty->refreshPriceList.Count(), 3);
  EXPECT_EQ(bounty->refreshPriceList[1].minTimes, 4);
  EXPECT_EQ(bounty->refreshPriceList[1].cost, 10);
  ASSERT_TRUE(bounty->mapNpcId.Contains(0));
  EXPECT_EQ(bounty->mapNpcId[0], List<int>{240150170});
}

TEST_F(Bounty, AKeeperOfTheOtherCampIsPassedOver) {
  ConfigMgr::Inst().NpcNpc.Put({.npcID = 7001, .npcCamp = 2});
  ConfigMgr::Inst().NpcNpc.Put({.npcID = 7002, .npcCamp = 0});
  bounty->mapNpcId.Set(5, {7001});
  EXPECT_EQ(bounty->getTaskNPC(5, 2), 7001);
  EXPECT_EQ(bounty->getTaskNPC(5, 1), bounty->bountyNpcInMainCity) << "all of the other camp";
  bounty->mapNpcId.Set(5, {7001, 7002});
  EXPECT_EQ(bounty->getTaskNPC(5, 1), 7002) << "camp 0 serves both";
  EXPECT_EQ(bounty->getTaskNPC(6, 1), bounty->bountyNpcInMainCity) << "a group without keepers";
}

// Before any map has loaded there is no map group to look in, and the board is kept by the keeper the bounty's row
// names; without its row there is none.
TEST_F(Bounty, WithoutAMapTheBoardIsKeptByTheKeeperOfItsRow) {
  ASSERT_FALSE(SceneMgr::Inst().mapConfig);
  TaskMgr::Inst().dynamic.init();
  const auto held = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_102_Bounty>(enumTaskDynamic::Bounty);
  ASSERT_TRUE(held);
  held->dynamic = ConfigMgr::GetTaskdynamicTaskCfg(950201);
  ASSERT_TRUE(held->dynamic);
  ASSERT_NE(held->dynamic->tasknpc, 0);
  EXPECT_EQ(TaskDynamic_102_Bounty::GetCurrentMapBountyTaskNpcId(), held->dynamic->tasknpc);
  held->dynamic = {};
  EXPECT_EQ(TaskDynamic_102_Bounty::GetCurrentMapBountyTaskNpcId(), 0);
}

TEST_F(Bounty, TheCountdownNamesHoursAndMinutesOnlyWhenThereAreAny) {
  const auto text = [](int id, int n) { return Format(Utility::getMsgContentFromId(id, n), n); };
  EXPECT_EQ(TaskDynamic_102_Bounty::GetLeftTimeHMS(3725), text(100106, 1) + text(100105, 2) + text(100104, 5));
  EXPECT_EQ(TaskDynamic_102_Bounty::GetLeftTimeHMS(59), text(100104, 59));
  EXPECT_EQ(TaskDynamic_102_Bounty::GetLeftTimeHMS(60), text(100105, 1) + text(100104, 0));
  EXPECT_EQ(TaskDynamic_102_Bounty::GetLeftTimeHMS(-8), text(100104, 0));
}

TEST_F(Bounty, AnOfferedSlotFollowsThePresentMultiplierAndLevelAndAStoredLevelOfOneToo) {
  Dict<int, Ptr<Task102GridInfo>>& signs = SettingData::Inst().bountyTaskReceiveSigns;
  signs.Clear();
  for (const int slot : {0, 1}) signs.Set(slot, New<Task102GridInfo>());
  signs[1]->isMultiReward = 1;
  signs[1]->receivedLev = 12;
  bounty->tasktypeConfig = ConfigMgr::GetTasktypeTasktypeCfg(102);  // doubled twice a day
  bounty->current = 2;
  EXPECT_FALSE(bounty->ReadMultiSign(0, 1)) << "offered, with the doubled ones used up";
  EXPECT_TRUE(bounty->ReadMultiSign(1, 2)) << "taken when it was doubled";
  bounty->current = 1;
  EXPECT_TRUE(bounty->ReadMultiSign(0, 1));
  EXPECT_FALSE(bounty->ReadMultiSign(5, 1)) << "no sign for a sixth slot";

  const int level = bounty->ReadReceiveLev(5, 2);
  EXPECT_EQ(bounty->ReadReceiveLev(1, 2), 12) << "kept from the moment it was taken";
  signs[1]->receivedLev = 1;
  EXPECT_EQ(bounty->ReadReceiveLev(1, 2), level) << "1 means not recorded";
  EXPECT_EQ(bounty->ReadReceiveLev(0, 1), level);
}

// The categories' reactions in a running client: what the player sees when one of their tasks comes or goes.
class HeldCategories : public InWorld {
 protected:
  static constexpr int kEdda = 140100004;

  // A task of a category as the server hands it out: its level row, the text of its goal and a kill.
  void Receive(uint32_t row, uint32_t text, uint32_t dynamicId) {
    GCReceiveMissionNotify notice;
    CMissionTrack track;
    track.set_missionId(row);
    track.set_dynamicid(dynamicId);
    track.set_textid(text);
    track.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
    CItemInfo kill;
    kill.set_type(101);
    kill.set_id(150100001);
    kill.set_finValue(3);
    track.itemInfo().Add(kill);
    notice.receiveList().Add(track);
    server.Push(notice);
    player.Settle();
  }
  int Selected() {
    const auto window = player.Window<TaskUIMgr>(WinID::Task);
    return window && window->CurSelectTaskData() ? window->CurSelectTaskData()->dynamicId : 0;
  }
};

TEST_F(HeldCategories, ALoopTaskTakenAfterASkipIsSelectedInTheTaskWindowOnlyOnce) {
  player.Open(WinID::Task);
  TaskUIMgr::lastTaskType = 101;  // as the window leaves it after a paid skip
  Receive(950101, 95001, 5101);
  EXPECT_EQ(Selected(), 5101);
  Receive(950101, 95002, 5102);
  EXPECT_EQ(Selected(), 5101) << "the skip was answered";

  TaskUIMgr::lastTaskType = 102;  // a bounty was skipped
  Receive(950101, 95001, 5103);
  EXPECT_EQ(Selected(), 5101) << "a loop task is not the answer to that";
}

TEST_F(HeldCategories, TheTreasureNpcIsTalkedToAgainUntilTheLastTaskOfTheDay) {
  const auto treasure = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::treasure);
  ASSERT_TRUE(treasure);
  auto row = New<TaskdynamicTaskConfig>();
  row->taskType = 105;
  row->completeCount = 5;
  row->tasknpc = kEdda;
  treasure->dynamic = Row<TaskdynamicTaskConfig>(row);
  const auto task = New<TaskItemData>();
  for (const auto& [current, talks] : {std::pair{4, true}, {5, false}}) {
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    UIMgr::Inst().Close(WinID::NPC);
    treasure->current = current;
    treasure->onSubmit(task);
    player.Settle();
    const Ref<Actor> selected = NpcLogic::Inst()._actor;
    EXPECT_EQ(selected && selected->GetProperty()->configId == kEdda, talks) << current << " of 5 taken";
    EXPECT_EQ(player.Shows(WinID::NPC), talks) << current << " of 5 taken";
  }
}

// A bounty that leaves the list, handed in, given up or failed, has the board asked for again.
TEST_F(HeldCategories, ABountyThatLeavesAsksForTheBoardAgain) {
  server.Mute<CGGetBountyMissionInfoReq>();
  uint32_t id = 5201;
  for (const enumTaskStatus status : {enumTaskStatus::Complete, enumTaskStatus::HasGet, enumTaskStatus::Fail}) {
    SCOPED_TRACE(static_cast<int>(status));
    Receive(950201, 95003, ++id);
    if (status != enumTaskStatus::HasGet) {
      GCUpdateMissionStatusNotify update;
      CMissionTrack track;
      track.set_missionId(950201);
      track.set_dynamicid(id);
      track.set_textid(95003);
      track.set_status(static_cast<uint32_t>(status));
      update.updateList().Add(track);
      server.Push(update);
      player.Settle();
    }
    server.ForgetRequests();
    GCDeleteMissionNotify gone;
    gone.dynamicid().Add(id);
    server.Push(gone);
    player.Settle();
    EXPECT_EQ(server.Unexpected<CGGetBountyMissionInfoReq>(), 1);
  }
}

// A bounty taken ends the run of whatever task was tracked: the tracker lets its row go and the run forgets it.
TEST_F(HeldCategories, ATakenBountyEndsTheRunOfTheTrackedTask) {
  constexpr int kStory = 910001;
  const Ptr<TaskItemData> story = TaskMgr::Inst().GetTask(kStory);
  ASSERT_TRUE(story);
  server.Mute<CGGetBountyMissionInfoReq>();
  PlayerAction::SetAutoTask(story, false);
  MainTrackerMgr::selectId(kStory);
  ASSERT_EQ(PlayerAction::getTrackTask(), story);
  Receive(950601, 95009, 5501);  // a task of the union's day leaves the run alone
  EXPECT_EQ(MainTrackerMgr::selectId(), kStory);
  EXPECT_EQ(PlayerAction::getTrackTask(), story);
  Receive(950201, 95003, 5502);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
  EXPECT_FALSE(PlayerAction::getTrackTask());
}

// The detail of a category's task names the chapter of its text before its own name.
TEST_F(HeldCategories, ACategorysTaskIsNamedUnderTheChapterOfItsText) {
  Receive(950101, 95001, 5601);
  TaskUIMgr::ShowAppointedTask(5601, true);
  player.Settle();
  const auto face = player.Window<TaskUIMgr>(WinID::Task)->GetNode()->GetComponentInChildren<TaskRightSideHasGetTask>();
  ASSERT_TRUE(face);
  EXPECT_THAT(face->m_title_hasget->GetText(),
              testing::StartsWith("[f0ebbc]The Taskmaster's Round: Clear the Wallow[-]"));
}

// Handing in the day's last loop task walks the player back to the loop's keeper; one before the last does not.
TEST_F(HeldCategories, TheDaysLastLoopTaskHandedInWalksBackToItsKeeper) {
  constexpr int kKeeper = 240150101;
  const auto loop = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Loop);
  ASSERT_TRUE(loop);
  uint32_t id = 5301;
  for (const auto& [takenBefore, walks] : {std::pair{8, false}, {9, true}}) {
    loop->current = takenBefore;
    Receive(950101, 95001, ++id);
    ASSERT_EQ(loop->current, takenBefore + 1);
    GCUpdateMissionStatusNotify done;
    CMissionTrack track;
    track.set_missionId(950101);
    track.set_dynamicid(id);
    track.set_textid(95001);
    track.set_status(static_cast<uint32_t>(enumTaskStatus::Complete));
    done.updateList().Add(track);
    server.Push(done);
    player.Settle();
    MapFindCross::Inst().reset();
    GCDeleteMissionNotify handedIn;
    handedIn.dynamicid().Add(id);
    server.Push(handedIn);
    player.Settle();
    const MapFindCross& route = MapFindCross::Inst();
    EXPECT_EQ(route.type == enumMapFindCrossType::NPCpos && route.targetId == kKeeper, walks)
        << takenBefore + 1 << " of 10 handed in";
  }
}

// A loop, union or collecting task sets off at once to its goal when it comes; a task of the union's day waits for the
// player.
TEST_F(HeldCategories, LoopUnionAndCollectingTasksSetOffToTheirGoalWhenTheyCome) {
  struct Case {
    uint32_t row, text;
    bool setsOff;
  };
  uint32_t id = 5401;
  for (const Case& c :
       {Case{950101, 95001, true}, Case{950401, 95006, true}, Case{950801, 95011, true}, Case{950601, 95009, false}}) {
    SCOPED_TRACE(c.row);
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    Receive(c.row, c.text, ++id);
    EXPECT_EQ(MapFindCross::Inst().type != enumMapFindCrossType::None, c.setsOff);
  }
}

// A paid skip the server takes counts for the category that was skipped; a refused one says why and counts nothing.
TEST_F(HeldCategories, APaidSkipCountsForTheCategorySkippedOnceTheServerTakesIt) {
  const auto loop = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Loop);
  const auto bounty = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Bounty);
  ASSERT_TRUE(loop && bounty);
  loop->skipCompleteTimes = 0;
  bounty->skipCompleteTimes = 0;
  TaskDynamicByType::lastSkipDynamicTaskType = 101;
  CGMissionRechargeSkipRsp refused;
  refused.set_retcode(static_cast<int32_t>(ERetCode::RET_LEVEL_LACK));
  server.Push(refused);
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your level does not allow that.");
  EXPECT_EQ(loop->skipCompleteTimes, 0);
  server.Push(CGMissionRechargeSkipRsp{});
  player.Settle();
  EXPECT_EQ(loop->skipCompleteTimes, 1);
  EXPECT_EQ(bounty->skipCompleteTimes, 0);
}

// The guild's task link asks for a union task only for a member whose rank the day's union row admits.
TEST_F(HeldCategories, TheGuildTaskLinkAsksOnlyForARankTheDaysRowAdmits) {
  constexpr int kGuildTasks = 940100014;
  const auto guild = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Union);
  ASSERT_TRUE(guild && guild->dynamic);
  guild->dynamic->guildPosition = 3;
  server.Mute<CGNpcAcceptMissionReq>();
  for (const auto& [duty, asks] : {std::pair{2, true}, {3, true}, {4, false}}) {
    SCOPED_TRACE(duty);
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(duty);
    server.Push(sync);
    player.Settle();
    server.ForgetRequests();
    NpcMultiFunction::OpenLink(kGuildTasks);
    player.Settle();
    ASSERT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), asks ? 1 : 0);
    if (asks) EXPECT_EQ(server.Expect<CGNpcAcceptMissionReq>().missiontype(), 104);
    TaskNet::id2Server0(-1);
  }
}

}  // namespace
}  // namespace kelm
