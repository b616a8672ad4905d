// The tracker's rows that are not tasks: the trade road's stages kept on the server, and the dungeon's step.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Tracker.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "protocol/Instances.h"
#include "protocol/Missions.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class Trackers : public InWorld {
 protected:
  std::vector<std::pair<uint32_t, uint32_t>> Saves() {
    std::vector<std::pair<uint32_t, uint32_t>> saves;
    while (server.Unexpected<CGSetOperateLimitStageReq>() > 0) {
      const auto save = server.Expect<CGSetOperateLimitStageReq>();
      saves.emplace_back(save.type(), save.val());
    }
    return saves;
  }

  // The town plays a dungeon: the test's own map row says so.
  void InDungeon(bool autoFight) {
    SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
    InstanceMgr::Inst().curInstanceId = 949301;
    ConfigMgr::Inst().DuplicateDuplicate.Put(
        {.duplicateID = 949301, .duplicateName = "The Barrow", .isAutoFight = autoFight ? 1 : 0});
    ConfigMgr::Inst().DuplicatePathpursue.Put({.pathpurseId = 7, .duplicateDescribeName = "Into the barrow"});
    ConfigMgr::Inst().DuplicatePathpursue.Put({.pathpurseId = 8, .duplicateDescribeName = "The inner hall"});
  }

  static void Apply(const DupTaskProto& step) { MainTrackDuplicate::Inst().setNetData(&step); }

  static DupTaskProto Step(uint32_t trace, std::initializer_list<std::pair<uint32_t, uint32_t>> conditions) {
    DupTaskProto step;
    step.set_trace_id(trace);
    for (const auto& [cur, num] : conditions) {
      DupTaskCondProto condition;
      condition.set_type(101);
      condition.set_id(150100001);
      condition.set_cur(cur);
      condition.set_num(num);
      step.mutable_cond_info().cond_lst().Add(condition);
    }
    return step;
  }
};

// The story's last hand-in leaves the tracker a task that says what comes next, so that its tab does not go empty at
// the story's end.
TEST_F(Trackers, TheEndOfTheStoryLeavesATaskThatSaysWhatComesNext) {
  constexpr int kBackAtTheSquare = 910014;
  constexpr int kTheRoadAhead = 910015;
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  tasks.Accept(server, kBackAtTheSquare);
  tasks.Find(kBackAtTheSquare)->set_status(3);
  server.Settle();
  player.Settle();
  TaskNet::TrySubmit(kBackAtTheSquare, 0);
  server.Expect<CGSubmitMissionReq>();
  const auto next = [] {
    return MainTrackerMgr::Inst().resData.Find(
        [](const Ptr<MainTrackerData>& entry) { return entry->id == kTheRoadAhead; });
  };
  ASSERT_TRUE(RunUntil([&] { return next() != nullptr; }));
  EXPECT_EQ(next()->name, "The Road Ahead");
  EXPECT_THAT(next()->trackerbar,
              ElementsAre(testing::AllOf(testing::HasSubstr("Reach level"), testing::HasSubstr("30"))));
}

TEST_F(Trackers, TheTradeRoadSavesEachStageAndTheServerRestoresIt) {
  auto& trackers = TrackerMgr::Inst();
  trackers.StartTracker(TrackerType::Runbusiness);
  trackers.NextStepTracker(TrackerType::Runbusiness);
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Runbusiness), 2);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::Runbusiness)), 1) << "the second stage";
  trackers.SetLastTracker(TrackerType::Runbusiness);
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Runbusiness), 3) << "the last of three stages with targets";
  EXPECT_TRUE(trackers.IsLastTracker(TrackerType::Runbusiness));
  trackers.CompleteTracker(TrackerType::Runbusiness);
  player.Settle();
  EXPECT_THAT(Saves(), ElementsAre(std::pair(7u, 1u), std::pair(7u, 2u), std::pair(7u, 3u), std::pair(7u, 0u)));
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::Runbusiness)), -1) << "its row is gone";
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Runbusiness), 0);

  ConfigMgr::Inst().TrackerTracker.Put({.id = 610120003, .stage = {{.target = "Find the goblins"}}});
  trackers.StartTracker(TrackerType::Goblin);
  player.Settle();
  EXPECT_THAT(Saves(), ElementsAre(std::pair(0u, 1u))) << "only the trade road names its type";

  // A new login asks, and the reply restores the stage; other types are the server's.
  CGOperateLimitStageInfoRsp reply;
  for (const auto& [type, stage] : {std::pair(3u, 9u), std::pair(7u, 2u)}) {
    OperateLimitStageInfo info;
    info.set_type(type);
    info.set_stage(stage);
    reply.stageInfo().Add(info);
  }
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Runbusiness), 2);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::Runbusiness)), 1)
      << "the tracker shows the second stage again";
  EXPECT_EQ(trackers.TrackerData().Count(), 2);
}

// The sandbox keeps the trade road's stage that the client saves, and gives it back when asked, as at a new login;
// a save of another kind changes nothing of it.
TEST_F(Trackers, TheSandboxKeepsTheTradeRoadsStageForTheNextAsking) {
  auto& trackers = TrackerMgr::Inst();
  trackers.RequestOperate(TrackerType::Runbusiness, 2);
  trackers.RequestOperate(TrackerType::Goblin, 5);
  server.Settle();
  trackers.RequestAllOperate();
  server.Expect<CGOperateLimitStageInfoReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Runbusiness), 2);
}

// The two scheduled activities keep a row while they are open and unfinished: the plague's leads to Tamsin, the
// parade's to the town. Closed or finished, a row goes; inside a dungeon both go; other activities have none.
// While the goods are carried, a goods target of the trade road's row reads their fund out of its most.
TEST_F(Trackers, TheTradeRoadRowShowsTheFundOfTheGoodsCarried) {
  constexpr int kRoad = static_cast<int>(TrackerType::Runbusiness);
  ConfigMgr::Inst().TrackerTracker.Put(
      {.id = kRoad, .stage = {{.target = "1", .title = "The road", .targetType = "106"}, {.target = "Sell"}}});
  ConfigMgr::Inst().TrackerDefine.Put({.id = 106, .desc = "Fund xxx of xxx"});
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(7900101);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(TradeRoadMgr::Inst().GetTradeItem());
  const Ptr<MainTrackerData> row = MainTrackerMgr::Inst().GetTaskTrackerID(kRoad);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name, "The road");
  EXPECT_THAT(std::vector(row->trackerbar.begin(), row->trackerbar.end()), ElementsAre("Fund 1000 of 5000"));
}

TEST_F(Trackers, AScheduledActivityKeepsItsRowWhileOpenUnfinishedAndOutsideADungeon) {
  auto& trackers = TrackerMgr::Inst();
  auto& rows = MainTrackerMgr::Inst();
  constexpr int kPlague = static_cast<int>(TrackerType::Plague);
  constexpr int kParade = static_cast<int>(TrackerType::DuplicateMulti1);
  const auto shown = [&](int row) { return rows.GetCurStage(row) == 0; };

  trackers.ActivityStateUpdate(TrackerMgr::kPlagueActivity, true, false, 0);
  trackers.ActivityStateUpdate(TrackerMgr::kDuplicateMulti1Activity, true, false, 0);
  ASSERT_TRUE(shown(kPlague));
  ASSERT_TRUE(shown(kParade));
  const Ptr<MainTrackerData> plague = rows.GetTaskTrackerID(kPlague);
  EXPECT_EQ(plague->typeTitle, "The plague");
  EXPECT_THAT(std::vector(plague->trackerbar.begin(), plague->trackerbar.end()), ElementsAre("Ask Tamsin"));
  const Ptr<MainTrackerData> parade = rows.GetTaskTrackerID(kParade);
  EXPECT_EQ(parade->name, "Lantern Parade");
  EXPECT_THAT(std::vector(parade->trackerbar.begin(), parade->trackerbar.end()), ElementsAre("Go to Kelmford"));

  trackers.ActivityStateUpdate(TrackerMgr::kPlagueActivity, true, true, 0);
  EXPECT_FALSE(shown(kPlague)) << "finished";
  EXPECT_TRUE(shown(kParade)) << "each activity its own row";
  trackers.ActivityStateUpdate(TrackerMgr::kDuplicateMulti1Activity, false, false, 0);
  EXPECT_FALSE(shown(kParade)) << "closed";
  trackers.ActivityStateUpdate(650201003, true, false, 0);
  EXPECT_EQ(rows.GetCurStage(static_cast<int>(TrackerType::KillingActivity)), -1) << "no row of its own";

  // The progress is the count of the second target.
  ConfigMgr::Inst().TrackerTracker.Put(
      {.id = kPlague,
       .topTitle = "The plague",
       .stage = {
           {.target = "240150180;240150180", .title = "The plague", .targetCount = "1;5", .targetType = "10;10"}}});
  trackers.ActivityStateUpdate(TrackerMgr::kPlagueActivity, true, false, 3);
  EXPECT_THAT(std::vector(rows.GetTaskTrackerID(kPlague)->trackerState.begin(),
                          rows.GetTaskTrackerID(kPlague)->trackerState.end()),
              ElementsAre("0/1", "3/5"));

  trackers.ActivityStateUpdate(TrackerMgr::kDuplicateMulti1Activity, true, false, 0);
  InDungeon(false);
  trackers.ActivityStateUpdate(TrackerMgr::kPlagueActivity, true, false, 3);
  EXPECT_FALSE(shown(kPlague)) << "inside a dungeon";
  EXPECT_FALSE(shown(kParade)) << "inside a dungeon, both";
}

TEST_F(Trackers, TheLastStageSkipsTrailingStagesWithoutTargetsAndNoStageGivesMinusOne) {
  auto& trackers = TrackerMgr::Inst();
  ConfigMgr::Inst().TrackerTracker.Put(
      {.id = 610120003, .stage = {{.target = "One", .title = "A"}, {.target = "Two", .title = "B"}, {.title = "C"}}});
  trackers.SetLastTracker(TrackerType::Goblin);
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Goblin), 2);
  EXPECT_TRUE(trackers.NextIsLastTracker(TrackerType::Goblin) == false);
  ConfigMgr::Inst().TrackerTracker.Put({.id = 610120004});
  trackers.SetLastTracker(TrackerType::Spirit);
  EXPECT_EQ(trackers.GetCurrentTrackerIndex(TrackerType::Spirit), 0) << "no stage: index -1, stage 0, nothing shown";
}

TEST_F(Trackers, ADungeonStepLeadsWithItsConditionsAndKeepsTheSelectionFromStepToStep) {
  auto& duplicate = MainTrackDuplicate::Inst();
  server.Push(Duplicate_TaskUpdateRsp{});
  player.Settle();
  EXPECT_EQ(duplicate.id, 0);

  Duplicate_TaskUpdateRsp outside;
  outside.mutable_task() = Step(7, {{0, 3}});
  server.Push(outside);
  player.Settle();
  EXPECT_TRUE(Logged("it is not duplicate trace_id>>7"));
  EXPECT_EQ(duplicate.id, 0);

  InDungeon(false);
  Apply(Step(7, {{1, 3}, {0, 2}, {4, 4}}));
  EXPECT_EQ(duplicate.id, 7);
  EXPECT_EQ(duplicate.mainTracker->typeTitle, "The Barrow");
  EXPECT_EQ(duplicate.mainTracker->name, "Into the barrow");
  EXPECT_THAT(std::vector(duplicate.mainTracker->trackerState.begin(), duplicate.mainTracker->trackerState.end()),
              ElementsAre("1/3", "0/2", testing::Not(testing::HasSubstr("/"))));
  EXPECT_EQ(duplicate.GetNeedTrackLogic()->curValue, 1);
  EXPECT_THAT(duplicate.mainTracker->tracker[0], testing::StartsWith("Kill"))
      << "each condition is told by its kind's row";

  MainTrackerMgr::selectId(7);
  Apply(Step(8, {{2, 3}, {0, 2}}));
  EXPECT_EQ(MainTrackerMgr::selectId(), 8) << "a selected row stays selected";
  EXPECT_EQ(duplicate.needConds.Count(), 2);
  EXPECT_EQ(duplicate.mainTracker->tracker.Count(), 2);
  MainTrackerMgr::selectId(910001);
  Apply(Step(8, {{3, 3}, {0, 2}}));
  EXPECT_EQ(MainTrackerMgr::selectId(), 910001) << "the next step leaves another row's selection alone";
  MainTrackerMgr::selectId(0);

  Apply(Step(9, {{3, 3}}));
  ASSERT_EQ(duplicate.mainTracker->trackerState.Count(), 1);
  EXPECT_EQ(duplicate.mainTracker->trackerState[0], "") << "all met: the submit line, without a count";
  EXPECT_EQ(duplicate.GetNeedTrackLogic(), nullptr);
  MapFindCross::Inst().reset();
  duplicate.Dotracker(duplicate.mainTracker);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "a tap with nothing left to do leads nowhere";

  duplicate.setNetData(nullptr);
  EXPECT_EQ(duplicate.id, 0);

  // A dungeon that fights by itself leaves nothing of that behind: a hunt of a task afterwards does not go for its
  // creatures by itself.
  InDungeon(true);
  Apply(Step(7, {{0, 3}}));
  EXPECT_TRUE(duplicate.isAutoFight);
  duplicate.setNetData(nullptr);
  EXPECT_FALSE(duplicate.isAutoFight);
}

// A dungeon's step runs by itself only while its row is chosen, in a dungeon that fights by itself; out of the
// dungeon the step is forgotten.
TEST_F(Trackers, ADungeonStepRunsByItselfOnlyWhileChosenWhereTheDungeonFightsByItself) {
  constexpr int kEdda = 140100004;
  const std::string script = SceneMgr::Inst().mapConfig->mapInitScript;
  auto& duplicate = MainTrackDuplicate::Inst();
  DupTaskProto talk;
  talk.set_trace_id(7);
  DupTaskCondProto edda;
  edda.set_type(201);
  edda.set_id(kEdda);
  edda.set_num(1);
  talk.mutable_cond_info().cond_lst().Add(edda);
  struct Case {
    bool autoFight, chosen, runs;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "fights by itself " << c.autoFight << ", chosen " << c.chosen);
    InDungeon(c.autoFight);
    Apply(talk);
    MainTrackerMgr::Inst().UpdateData();  // the tracker shows the step
    MainTrackerMgr::selectId(c.chosen ? 7 : 0);
    MapFindCross::Inst().reset();
    RunSeconds(1.2f);
    EXPECT_EQ(MapFindCross::Inst().type == enumMapFindCrossType::NPC && MapFindCross::Inst().targetId == kEdda, c.runs);
    PlayerAction::Reset(true);
  }
  SceneMgr::Inst().mapConfig->mapInitScript = script;
  RunFrames(2);
  EXPECT_EQ(duplicate.id, 0) << "out of the dungeon";
  EXPECT_FALSE(duplicate.isAutoFight);
  MainTrackerMgr::selectId(0);
}

// A dungeon's step that wants an item the player lacks shows the item's tip at a tap on it; the step's automatic run
// in a dungeon that fights by itself does not open it again every half second.
TEST_F(Trackers, ADungeonStepWantingAnItemShowsItsTipOncePerTap) {
  InDungeon(true);
  DupTaskProto step;
  step.set_trace_id(7);
  DupTaskCondProto wanted;
  wanted.set_type(301);
  wanted.set_id(180102002);
  wanted.set_num(3);
  step.mutable_cond_info().cond_lst().Add(wanted);
  Apply(step);
  MainTrackerMgr::Inst().UpdateData();  // the tracker shows the step
  auto& duplicate = MainTrackDuplicate::Inst();
  ASSERT_EQ(duplicate.id, 7);
  MainTrackerMgr::selectId(7);
  TaskNet::noTips = false;  // as a tap on the row does
  duplicate.Dotracker(duplicate.mainTracker);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  TipsMgr::Inst().Close();
  player.Settle();
  RunSeconds(1.2f);
  ASSERT_EQ(MainTrackerMgr::selectId(), 7) << "still chosen: the run goes on";
  EXPECT_FALSE(player.Shows(WinID::ItemTips)) << "the run leaves the tip closed";
  duplicate.setNetData(nullptr);
}

// A row taken off the tracker is gone for good: a count for it afterwards shows nothing, and shown again it comes
// after the rows that stayed.
TEST_F(Trackers, ARowTakenOffIsGoneAndShownAgainComesAfterTheRowsThatStayed) {
  constexpr int kFirst = 949611, kSecond = 949612;
  for (const auto& [id, title] : {std::pair{kFirst, "First"}, {kSecond, "Second"}}) {
    ConfigMgr::Inst().TrackerTracker.Put(
        {.id = id, .stage = {{.target = "140100006", .title = title, .targetCount = "1", .targetType = "10"}}});
  }
  auto& trackers = MainTrackerMgr::Inst();
  const auto shown = [&] {
    trackers.UpdateData();
    std::vector<std::string> names;
    for (const Ptr<MainTrackerData>& row : trackers.resData) {
      if (row->name == "First" || row->name == "Second") names.push_back(row->name);
    }
    return names;
  };
  const auto show = [&](int id) { trackers.InitTracker(id, 0, nullptr, nullptr, nullptr, {}, TrackState::None, 0, 0); };
  show(kFirst);
  show(kSecond);
  EXPECT_THAT(shown(), ElementsAre("First", "Second"));
  trackers.RemoveTracker(kFirst);
  EXPECT_THAT(shown(), ElementsAre("Second"));
  EXPECT_EQ(trackers.GetCurStage(kFirst), -1);
  trackers.UpdateTracker(kFirst, 0, 0, 1, 1, TrackState::None);
  EXPECT_TRUE(Logged("before updateTracker please InitTracker trackerid = 949611"));
  EXPECT_THAT(shown(), ElementsAre("Second")) << "no row comes back for the count";
  show(kFirst);
  EXPECT_THAT(shown(), ElementsAre("Second", "First"));
  trackers.RemoveTracker(kFirst);
  trackers.RemoveTracker(kSecond);
}

// An activity's row names its targets by their kinds, counts them, and a tap on it follows the first target not yet
// done, when the row marks it for following; kinds beyond the function links are not followed.
TEST_F(Trackers, ATapOnAnActivityRowFollowsItsFirstTargetNotDone) {
  constexpr int kRow = 949601, kFinn = 140100006, kVale = 100002;
  const auto put = [](std::string types, std::string follow) {
    ConfigMgr::Inst().TrackerTracker.Put({.id = kRow,
                                          .identify = "Errand",
                                          .topTitle = "Errands",
                                          .stage = {{.target = "140100006;100002",
                                                     .title = "Finn, then the vale",
                                                     .targetCount = "1;1",
                                                     .targetType = std::move(types),
                                                     .tracker = std::move(follow)}}});
  };
  auto& trackers = MainTrackerMgr::Inst();
  const auto tap = [&](List<int> progress) {
    trackers.InitTracker(kRow, 0, &progress, nullptr, nullptr, {}, TrackState::None, 0, 0);
    const Ptr<MainTrackerData> row = trackers.GetTaskTrackerID(kRow);
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    row->selectedAction(row);
    return row;
  };
  put("10;6", "1;1");
  const Ptr<MainTrackerData> row = tap({0, 0});
  EXPECT_EQ(row->typeTitle, "Errands");
  EXPECT_EQ(row->name, "Finn, then the vale");
  EXPECT_THAT(std::vector(row->trackerbar.begin(), row->trackerbar.end()),
              ElementsAre("Ask Finn", "Go to Boarwood Vale"));
  EXPECT_THAT(std::vector(row->trackerState.begin(), row->trackerState.end()), ElementsAre("0/1", "0/1"));
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kFinn);

  tap({1, 0});
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::MapPoint) << "Finn is asked: the vale is next";
  EXPECT_EQ(MapFindCross::Inst().targetMapId, kVale);

  put("10;6", "1;0");
  tap({1, 0});
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "the vale is not marked for following";
  put("101;6", "1;1");
  tap({0, 0});
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "a dungeon group is no function link";
  PlayerAction::Reset(true);
}

}  // namespace
}  // namespace kelm
