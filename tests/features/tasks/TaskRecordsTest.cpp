// The task records and their keeper: progress texts, the server's records and what they set off, removals, the
// categories' counts and rewards, and the tracker's order and pending updates.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Attribute.h"
#include "config/tables/Effect.h"
#include "config/tables/Role.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktracker.h"
#include "config/tables/Tasktype.h"
#include "config/tables/Tracker.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/kinds/interfaceTaskComplexData.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskChangeTips.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/SceneSprite.h"
#include "world/actors/things/NormalThings.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/ActorFollow.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr int kKill = 101;
constexpr int kTalk = 201;
constexpr int kBoar = 150100001;

// A kind that counts by itself, as the hand-in kinds count the bag.
class CountsSeven : public TaskType {
 public:
  int getCurVale(const TaskComplex&) override { return 7; }
};

TaskComplex Condition(int type, int current, int target, Ptr<TaskType> kind = nullptr) {
  TaskComplex condition;
  condition.type_0 = type;
  condition.curValue = current;
  condition.finValue_2 = target;
  condition.logic = kind ? kind : TaskStatic::Inst().getCond(type, true);
  return condition;
}

TEST(TaskProgress, ShowsCountsDoneOrNothing) {
  ConfigMgr::Inst().TasktrackerTaskmsg.Put({.id = 2001, .content = "Done"});
  struct Case {
    TaskComplex condition;
    bool full;
    std::string text;
    bool on;
  };
  const Case cases[] = {
      {Condition(kKill, 0, 0), false, "", true},    {Condition(kKill, 3, 2), false, "Done", false},
      {Condition(kKill, 3, 2), true, "2/2", false}, {Condition(kKill, 1, 3), false, "1/3", true},
      {Condition(kTalk, 0, 1), false, "", true},    {Condition(502, 2, 5, New<CountsSeven>()), false, "5/5", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.condition.GetProgress("/", c.full), c.text) << c.condition.type_0 << " " << c.condition.curValue;
    EXPECT_EQ(c.condition.isOn(), c.on);
  }
}

TEST(TaskProgress, CopyKeepsItsValueAndTheOwnerNamesTheIds) {
  TaskComplex row = Condition(kKill, 0, 3);
  row.trackerbar = "Kill boars";
  TaskComplex held = Condition(kTalk, 2, 1);
  held.copy(row);
  EXPECT_EQ(held.type_0, kKill);
  EXPECT_EQ(held.trackerbar, "Kill boars");
  EXPECT_EQ(held.curValue, 2);

  auto dungeon = New<interfaceTaskComplexData>();
  dungeon->id = 77;
  dungeon->configId = 610120007;
  held.data(dungeon.Get());
  EXPECT_FALSE(held.task);
  EXPECT_EQ(held.id(), 77);
  EXPECT_EQ(held.configId(), 610120007);
  EXPECT_EQ(held.fly(), 0);
}

TEST(TaskTexts, FallBackWhereTheRowsAreMissing) {
  EXPECT_EQ(TaskStatic::Get(424242), "[ ]");
  ConfigMgr::Inst().TasktrackerTaskmsg.Put({.id = 7, .content = "{Story} for {u}"});
  EXPECT_EQ(TaskStatic::Get(7), "[Story] for [u]");
  EXPECT_EQ(TaskStatic::getTaskmsg(7, "x"), "{Story} for {u}") << "no value leaves the marker";
  EXPECT_EQ(TaskStatic::getTaskmsg(7, "x", "Edda"), "{Story} for Edda");
  EXPECT_EQ(TaskStatic::getTaskmsg(8, "fallback", "Edda"), "fallback");
  EXPECT_EQ(TaskStatic::getstrToNpc(999), "reply to [36ff67]999[-]");
  EXPECT_EQ(TaskStatic::NoSub(31337), "errorCondType 31337");
  EXPECT_EQ(TaskStatic::Dlg(""), "");
  EXPECT_EQ(TaskStatic::Dlg("Plain words."), "Plain words.");
}

TEST(TaskRegistry, UnknownTypesGetThePlainKind) {
  const TaskStatic& rules = TaskStatic::Inst();
  EXPECT_EQ(rules.getCond(31337, true), rules.cond_logic.def);
  EXPECT_FALSE(rules.getCond(31337, false));
  EXPECT_EQ(rules.getCond(kKill, false)->typeId, kKill) << "a declared kind knows its type";
  EXPECT_TRUE(rules.checkOpenUI(11301));
  EXPECT_FALSE(TaskStatic::canShowTips(*rules.cond_logic.def));
}

class TaskRecords : public InWorld {
 protected:
  static ProtoBuf::CMissionTrack Record(int id, enumTaskStatus status, List<ProtoBuf::CItemInfo> conds = {}) {
    ProtoBuf::CMissionTrack record;
    record.set_missionId(static_cast<uint32_t>(id));
    record.set_dynamicid(static_cast<uint32_t>(id));
    record.set_status(static_cast<uint32_t>(status));
    record.itemInfo() = std::move(conds);
    return record;
  }
  static ProtoBuf::CItemInfo Kill(uint32_t current, uint32_t target) {
    ProtoBuf::CItemInfo info;
    info.set_type(kKill);
    info.set_id(kBoar);
    info.set_curValue(current);
    info.set_finValue(target);
    return info;
  }
  // A row of the quest file, in a chapter of its type (the task takes its type from there).
  static int QuestRow(int id, int type, const std::string& comcond = {}) {
    TaskchapterConfig chapter;
    chapter.id = 91900 + type;
    chapter.type = type;
    ConfigMgr::Inst().Task.taskChapter.Put(chapter);
    TaskDataConfig row;
    row.chapter = chapter.id;
    row.id = id;
    row.name = "Errand";
    row.comcond = comcond;
    row.subtype = 3;
    ConfigMgr::Inst().Task.Put(row)->parseComplete();
    return id;
  }
  TaskMgr& tasks = TaskMgr::Inst();
};

TEST_F(TaskRecords, DialogueMarkersTakeThePlayersOwnWordsInColour) {
  const auto me = GameData::playerProperty();
  ASSERT_TRUE(me && me->config());
  me->name = "Ysolt";
  me->unionName = "Oakshield";
  me->config()->zhongzu = {"Vale-born"};
  me->config()->xingbie = {"Female"};
  me->SetAttr(PlayerAttr::P_CAMP_ID, 2);
  CampMgr::Inst().SetCampID();
  EXPECT_EQ(TaskStatic::Dlg("{name}, {race} {sex} of {camp} and {guild}; {name}."),
            "[69b62c]Ysolt[-], [69b62c]Vale-born[-] [69b62c]Female[-] of [69b62c]Dusk[-] and [69b62c]Oakshield[-]; "
            "[69b62c]Ysolt[-].");
}

TEST_F(TaskRecords, ARecordFillsTheSameObjectAndItsRatio) {
  const int id = QuestRow(919100001, 2, "101=150100001=3");
  ProtoBuf::CMissionTrack record = Record(id, enumTaskStatus::HasGet, {Kill(1, 3)});
  record.set_ration(0);
  const Ptr<TaskItemData> task = tasks.pbExec(record);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->awardRatio, 1.0f) << "a ratio of 0 is no ratio";
  EXPECT_EQ(task->mainTracker->id, id);
  EXPECT_THAT(task->mainTracker->trackerState, ElementsAre("1/3"));

  record.set_ration(15);
  record.itemInfo()[0].set_curValue(2);
  EXPECT_EQ(tasks.pbExec(record), task) << "windows and the tracker keep their object";
  EXPECT_EQ(task->awardRatio, 1.5f);
  EXPECT_THAT(task->mainTracker->trackerState, ElementsAre("2/3"));
  int held = 0;
  for (const Ptr<TaskItemData>& each : tasks.GetList(false, false)) held += each->dynamicId == id ? 1 : 0;
  EXPECT_EQ(held, 1);
}

// A count raised by the server floats the condition's line with its progress; the first record of a task floats none.
TEST_F(TaskRecords, ACountRaisedByTheServerFloatsItsProgress) {
  const auto tipLines = [] {
    std::vector<std::string> lines;
    if (const auto tips = TaskChangeTipsUI::Inst().script()) {
      for (const auto& text : tips->GetNode()->GetComponentsInChildren<TextMesh>()) {
        if (text->GetNode()->IsActiveInHierarchy() && !text->GetText().empty()) lines.push_back(text->GetText());
      }
    }
    return lines;
  };
  const int id = QuestRow(919100002, 2, "101=150100001=3");
  ProtoBuf::CMissionTrack record = Record(id, enumTaskStatus::HasGet, {Kill(0, 3)});
  tasks.pbExec(record);
  RunFrames(3);
  EXPECT_THAT(tipLines(), testing::IsEmpty()) << "a task just taken";
  record.itemInfo()[0].set_curValue(2);
  tasks.pbExec(record);
  Await("the progress", [&] { return !tipLines().empty(); });
  EXPECT_THAT(tipLines(), ElementsAre("Kill Wild Boar:2/3"));

  // A condition just finished, before one not begun, floats the finished one's line.
  const int two = QuestRow(919100007, 2, "101=150100001=3&201=140100004=1");
  ProtoBuf::CMissionTrack both = Record(two, enumTaskStatus::HasGet, {Kill(2, 3), Kill(0, 1)});
  both.itemInfo()[1].set_type(kTalk);
  both.itemInfo()[1].set_id(140100004);
  tasks.pbExec(both);
  RunSeconds(4);
  ASSERT_THAT(tipLines(), testing::IsEmpty());
  both.itemInfo()[0].set_curValue(3);
  tasks.pbExec(both);
  Await("the progress", [&] { return !tipLines().empty(); });
  EXPECT_THAT(tipLines(), ElementsAre("Kill Wild Boar:3/3"));

  // The record that finishes a task floats its last condition's line.
  const int last = QuestRow(919100008, 2, "101=150100001=3");
  ProtoBuf::CMissionTrack finishing = Record(last, enumTaskStatus::HasGet, {Kill(2, 3)});
  tasks.pbExec(finishing);
  Await("the lines before to go", [&] { return tipLines().empty(); });
  finishing.set_status(static_cast<uint32_t>(enumTaskStatus::Complete));
  finishing.itemInfo()[0].set_curValue(3);
  tasks.pbExec(finishing);
  Await("the last line", [&] { return !tipLines().empty(); });
  EXPECT_THAT(tipLines(), ElementsAre("Kill Wild Boar:3/3"));
}

// A level gained while a kill counts: the level's tip and the progress line stand apart, one below the hero and the
// other above him.
TEST_F(TaskRecords, TheLevelsTipKeepsClearOfTheProgressLines) {
  const int id = QuestRow(919100002, 2, "101=150100001=3");
  ProtoBuf::CMissionTrack record = Record(id, enumTaskStatus::HasGet, {Kill(0, 3)});
  tasks.pbExec(record);
  RunFrames(3);
  record.itemInfo()[0].set_curValue(2);
  tasks.pbExec(record);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 2);
  server.Settle();
  const auto levelTip = [] { return Scene::FindNode("LevelTip"); };
  Await("both tips", [&] {
    const auto tips = TaskChangeTipsUI::Inst().script();
    return tips && tips->GetNode()->IsActiveInHierarchy() && levelTip() && levelTip()->IsActiveInHierarchy();
  });
  const Node& root = *levelTip()->Root();
  const Bounds level = SubtreeBounds(*levelTip(), root);
  const Bounds lines = SubtreeBounds(*TaskChangeTipsUI::Inst().script()->GetNode(), root);
  EXPECT_TRUE(level.Max().y < lines.Min().y || lines.Max().y < level.Min().y)
      << "the level's tip spans " << level.Min().y << " to " << level.Max().y << ", the lines " << lines.Min().y
      << " to " << lines.Max().y;
}

// The story's second chapter asks for the first one finished, so a new role is not offered it.
TEST_F(TaskRecords, AChapterIsOfferedOnlyOnceItsRequirementsHold) {
  Await("the story's first task", [&] { return tasks.dynamic.GetTaskCount(1) == 1; });
  EXPECT_FALSE(tasks.GetTaskCan(910005)) << "the wolves wait for the boars' chapter";
}

// The role holds the story's first task, which it took at once on entry (see the task journeys).
TEST_F(TaskRecords, AnAcceptableMainTaskWaitsWhileOneIsHeld) {
  Await("the story's first task", [&] { return tasks.dynamic.GetTaskCount(1) == 1; });
  const int second = QuestRow(919100003, 1, "201=140100004=1");
  TaskMgr::pbExecCan(second);
  EXPECT_TRUE(tasks.GetTaskCan(second));
  EXPECT_FALSE(tasks.dynamic.Get(second));
  EXPECT_EQ(tasks.GetTask(second, false), nullptr);
  EXPECT_EQ(tasks.GetTask(second, true), tasks.GetTaskCan(second));
}

// A choice task given up has no reaction of its own, so only the removal itself takes its row off the tracker.
TEST_F(TaskRecords, RemovalsRunTheReactionsOfTheirStatus) {
  const auto tracked = [](int id) {
    return MainTrackerMgr::Inst().resData.Exists([id](const Ptr<MainTrackerData>& entry) { return entry->id == id; });
  };
  const int id = QuestRow(919100004, 2, "1201=9301=9302");
  tasks.pbExec(Record(id, enumTaskStatus::HasGet, {}));
  RunFrames(2);
  ASSERT_TRUE(tracked(id));
  EXPECT_EQ(TaskMgr::pbRem(424242), nullptr) << "an unknown id removes nothing";
  const Ptr<TaskItemData> removed = TaskMgr::pbRem(id);
  ASSERT_TRUE(removed);
  EXPECT_FALSE(tasks.GetTask(id, true));
  RunFrames(2);
  EXPECT_FALSE(tracked(id)) << "the tracker is rebuilt without it";
}

// A task of the main story whose next step is a guide's, held at the login, starts to run by itself; a task of
// another kind with such a step waits for the player.
TEST_F(TaskRecords, TheStorysGuideStepHeldAtTheLoginRunsByItself) {
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    PlayerAction::Reset(true);
    const int id = QuestRow(919100050 + type, type, "10001=949001=1");
    ProtoBuf::GCQueryMissionListRsp list;
    for (const Ptr<TaskItemData>& held : tasks.GetList(false, false)) {
      if (held->dynamicId != id) list.acceptedList().Add(Record(held->dynamicId, held->status()));
    }
    ProtoBuf::CItemInfo guide;
    guide.set_type(10001);
    guide.set_id(949001);
    guide.set_finValue(1);
    list.acceptedList().Add(Record(id, enumTaskStatus::HasGet, {guide}));
    server.Push(list);
    player.Settle();
    ASSERT_TRUE(tasks.GetTask(id));
    EXPECT_EQ(PlayerAction::state_task().nowId() == id, type == 1);
  }
  PlayerAction::Reset(true);
}

// The server's task list names every task the role holds: one it leaves out is gone from the keeper and the tracker.
TEST_F(TaskRecords, TheTaskListReplacesTheTasksHeldBefore) {
  const auto tracked = [](int id) {
    return MainTrackerMgr::Inst().resData.Exists([id](const Ptr<MainTrackerData>& entry) { return entry->id == id; });
  };
  const int dropped = QuestRow(919100040, 2, "101=150100001=3");
  const int kept = QuestRow(919100041, 2, "101=150100001=3");
  tasks.pbExec(Record(dropped, enumTaskStatus::HasGet, {Kill(1, 3)}));
  RunFrames(2);
  ASSERT_TRUE(tracked(dropped));

  ProtoBuf::GCQueryMissionListRsp list;
  for (const Ptr<TaskItemData>& held : tasks.GetList(false, false)) {
    if (held->dynamicId != dropped) list.acceptedList().Add(Record(held->dynamicId, held->status()));
  }
  list.acceptedList().Add(Record(kept, enumTaskStatus::HasGet, {Kill(2, 3)}));
  server.Push(list);
  player.Settle();
  RunFrames(2);
  EXPECT_FALSE(tasks.GetTask(dropped, true));
  EXPECT_FALSE(tracked(dropped));
  ASSERT_TRUE(tasks.GetTask(kept));
  EXPECT_THAT(tasks.GetTask(kept)->mainTracker->trackerState, ElementsAre("2/3"));
  EXPECT_TRUE(tracked(kept));
}

// The change tip reads the lines of the record before, which may have had fewer conditions.
TEST_F(TaskRecords, AProgressWithMoreConditionsThanLinesShowsNoTipAndGoesOn) {
  const int id = QuestRow(919100005, 2, "101=150100001=3");
  tasks.pbExec(Record(id, enumTaskStatus::HasGet, {Kill(1, 3)}));
  const Ptr<TaskItemData> task = tasks.GetTask(id);
  task->mainTracker->trackerbar.Clear();
  EXPECT_NO_THROW(tasks.pbExec(Record(id, enumTaskStatus::HasGet, {Kill(3, 3), Kill(1, 2)})));
  EXPECT_THAT(task->mainTracker->trackerState, ElementsAre("Done", "1/2"));
}

TEST_F(TaskRecords, ATaskAboveThePlayersLevelShowsOneLine) {
  ConfigMgr::Inst().TasktrackerTaskmsg.Put({.id = 1029, .content = "Reach level {u} to go on."});
  const int id = QuestRow(919100006, 2, "101=150100001=3");
  ConfigMgr::Inst().Task.GetData(id)->truelv = 40;
  const Ptr<TaskItemData> task = tasks.pbExec(Record(id, enumTaskStatus::HasGet, {Kill(0, 3), Kill(0, 2)}));
  EXPECT_TRUE(task->CanNot());
  EXPECT_THAT(task->mainTracker->trackerbar, ElementsAre("Reach level 40 to go on."));
  EXPECT_THAT(task->mainTracker->trackerState, ElementsAre(""));
  EXPECT_FALSE(tasks.HasTask(id));
}

// Goods to hand in are counted from the bag: the check that follows the player's moves shows the new count on the
// tracker, without waiting for the list to be rebuilt.
TEST_F(TaskRecords, AHandInsCountOnTheTrackerFollowsTheBagAtTheNextCheck) {
  const int id = QuestRow(919100020, 2, Format("502={0}=5", BagRows::kPelt));
  ProtoBuf::CItemInfo goods;
  goods.set_type(502);
  goods.set_id(BagRows::kPelt);
  goods.set_finValue(5);
  tasks.pbExec(Record(id, enumTaskStatus::HasGet, {goods}));
  Await("the count on the tracker", [&] { return player.Sees("3/5"); });
  BagMgr::Inst().OtherSystemAddItem(961, BagRows::kPelt, 1, false);
  player.Settle();
  GameData::player()->SetMoveUpdate(false, false);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("4/5"));
}

TEST_F(TaskRecords, TheTrackerListsTheRanksAndRebuildsOncePerFrame) {
  MainTrackerMgr& tracker = MainTrackerMgr::Inst();
  const int types[] = {7, 1, 6, 3, 3};
  int id = 919100010;
  for (int type : types) {
    ProtoBuf::CMissionTrack record = Record(QuestRow(++id, type), enumTaskStatus::HasGet);
    record.set_accepttime(static_cast<uint64_t>(id));
    tasks.pbExec(record);
  }
  tracker.SetUpdateState(1);
  tracker.SetUpdateState(2);
  tracker.SetUpdateState(1);
  EXPECT_EQ(tracker.updateState, 2) << "a lower level never replaces a higher one";
  EXPECT_TRUE(tracker._Update());
  EXPECT_EQ(tracker.updateState, 0);
  EXPECT_FALSE(tracker._Update());
  std::vector<int> order;
  for (const Ptr<MainTrackerData>& entry : tracker.resData) {
    if (entry->id > 919100010) order.push_back(entry->id - 919100010);  // the story's own first task aside
  }
  EXPECT_THAT(order, ElementsAre(3, 1, 2, 5, 4)) << "6, 7, the main line, then the rest newest first";
}

TEST_F(TaskRecords, ActivityCountsAreBoundByTheirTargets) {
  MainTrackerMgr& tracker = MainTrackerMgr::Inst();
  ConfigMgr::Inst().TrackerTracker.Put(
      {.id = 610100001,
       .topTitle = "Escort",
       .stage = {{}, {.target = "0;0", .title = "Second", .targetCount = "5;4", .targetType = "101;101"}}});
  const List<int> progress = {3};
  tracker.InitTracker(610100001, 1, &progress, nullptr, nullptr, {}, TrackState::None, 0, 0);
  EXPECT_EQ(tracker.GetCurStage(610100001), 1) << "the stage by its place, after an empty one";
  const Ptr<MainTrackerData> entry = tracker.GetTaskTrackerID(610100001);
  EXPECT_THAT(entry->trackerState, ElementsAre("3/5", "0/4"));
  tracker.UpdateTracker(610100001, 1, 1, 2, 0, TrackState::None);
  EXPECT_THAT(entry->trackerState, ElementsAre("3/5", "2/4"));
  // An update naming a stage the row lacks keeps the bound the target already shows.
  tracker.UpdateTracker(610100001, 7, 1, 3, 0, TrackState::None);
  EXPECT_THAT(entry->trackerState, ElementsAre("3/5", "3/4"));
  for (const int stage : {-1, 7}) {  // a row has seven stages, most of them empty
    tracker.InitTracker(610100001, stage, &progress, nullptr, nullptr, {}, TrackState::None, 0, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(Format("the tracker row 610100001 has no stage {0}", stage)));
  }
  tracker.UpdateTracker(610100001, 1, 9, 2, 0, TrackState::None);
  EXPECT_THAT(TakeErrors(), ElementsAre("the tracker 610100001 has no target 9"));
  tracker.UpdateTracker(424242, 0, 0, 1, 0, TrackState::None);
  EXPECT_THAT(TakeErrors(), ElementsAre("before updateTracker please InitTracker trackerid = 424242"));
  tracker.RemoveTracker(610100001);
  EXPECT_EQ(tracker.GetCurStage(610100001), -1);

  // A row whose counts have fewer cells than its targets counts nothing for the others.
  ConfigMgr::Inst().TrackerTracker.Put(
      {.id = 610199001,
       .topTitle = "Escort",
       .stage = {{.target = "0;0", .title = "Short", .targetCount = "5", .targetType = "101;101"}}});
  tracker.InitTracker(610199001, 0, &progress, nullptr, nullptr, {}, TrackState::None, 0, 0);
  ASSERT_TRUE(tracker.GetTaskTrackerID(610199001));
  EXPECT_THAT(tracker.GetTaskTrackerID(610199001)->trackerState, ElementsAre("3/5", ""));
  tracker.RemoveTracker(610199001);
}

class Category : public TaskDynamicByType {};

TEST_F(TaskRecords, ACategoryPicksItsLevelRowAndComputesRewards) {
  ConfigMgr::Inst().TasktypeTasktype.Put(
      {.tasktypeID = 919, .GiveReturn = 1, .reward = {{.type = 106, .info = "0,0,10,500,1", .ratio = "1,1.5"}}});
  ConfigMgr::Inst().TaskdynamicTask.Put(
      {.taskID = 919001, .taskType = 919, .minlv = 1, .maxlv = 30, .completeCount = 5});
  ConfigMgr::Inst().TaskdynamicTask.Put(
      {.taskID = 919002, .taskType = 919, .minlv = 31, .maxlv = 60, .completeCount = 8});
  auto category = New<Category>();
  category->taskType = 919;
  category->baseInit();
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  category->LevelUp();
  EXPECT_EQ(category->dynamic->taskID, 919001);
  EXPECT_EQ(category->max, 5);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 31);
  category->LevelUp();
  EXPECT_EQ(category->dynamic->taskID, 919002);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 99);
  category->LevelUp();
  EXPECT_EQ(category->max, 8) << "above every row the last one stays";

  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  const auto value = [&](int quality) { return category->CalculateRewardsBeforeGet(quality, 0, 0, 1)[0]->finValue_2; };
  EXPECT_EQ(value(1), 800);
  EXPECT_EQ(value(2), 1200);
  EXPECT_EQ(value(3), 800) << "a quality past the ratios multiplies by 1";

  // A reward is (level ^ a * b + level * c + d) * ratio * e, rounded down; here at level 10.
  ConfigMgr::Inst().TasktypeTasktype.Put({.tasktypeID = 917,
                                          .reward = {{.type = 106, .info = "2,0.5,3,100,1.5", .ratio = "1"},
                                                     {.type = 106, .info = "1,2,0,0,2", .ratio = "1"},
                                                     {.type = 106, .info = "0,0,0,0.9,1", .ratio = "1"}}});
  auto formula = New<Category>();
  formula->taskType = 917;
  formula->baseInit();
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 10);
  std::vector<int> worked;
  for (const auto& reward : formula->CalculateRewardsBeforeGet(1, 0, 0, 1)) worked.push_back(reward->finValue_2);
  EXPECT_THAT(worked, ElementsAre(270, 40, 0));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);

  // The first tasks of the day multiply experience and coins, each by its own factor.
  ConfigMgr::Inst().TasktypeTasktype.Put({.tasktypeID = 918,
                                          .Counttimes = 2,
                                          .Exptimes = 2,
                                          .Goldtimes = 3,
                                          .reward = {{.type = 106, .info = "0,0,10,500,1", .ratio = "1"},
                                                     {.type = 108, .info = "0,0,10,500,1", .ratio = "1"}}});
  auto doubled = New<Category>();
  doubled->taskType = 918;
  doubled->baseInit();
  const auto rewards = [&] {
    std::vector<int> values;
    for (const auto& reward : doubled->CalculateRewardsBeforeGet(1, 0, 0, 1)) values.push_back(reward->finValue_2);
    return values;
  };
  EXPECT_THAT(rewards(), ElementsAre(1600, 2400)) << "experience twice, coins three times";
  doubled->current = 2;
  EXPECT_THAT(rewards(), ElementsAre(800, 800)) << "past the first two of the day";

  category->onGiveUp(nullptr);
  EXPECT_EQ(category->current, 0);
  category->onGet(nullptr);
  category->onGiveUp(nullptr);
  EXPECT_EQ(category->current, 0);
}

// Handing in the last task of the story's first chapter offers the second, whose requirement is the first finished;
// with no main task left the player takes it at once.
TEST_F(TaskRecords, HandingInAChaptersLastTaskOffersTheChapterThatWaitsForIt) {
  Await("the story's first task", [&] { return tasks.dynamic.GetTaskCount(1) == 1; });
  Ptr<TaskItemData> first;
  for (const Ptr<TaskItemData>& task : tasks.GetList(false, false)) {
    if (task->taskType() == 1) first = task;
  }
  ASSERT_TRUE(first && first->config);
  ASSERT_EQ(first->config->chapter, 9101);
  server.Mute<CGNpcAcceptMissionReq>();
  server.Mute<CGSubmitMissionReq>();
  const auto handIn = [&](int id) {
    tasks.pbExec(Record(id, enumTaskStatus::Complete));
    ProtoBuf::GCDeleteMissionNotify handedIn;
    handedIn.dynamicid().Add(static_cast<uint32_t>(id));
    server.Push(handedIn);
  };
  handIn(first->dynamicId);
  EXPECT_FALSE(tasks.GetTask(910005, true)) << "the chapter goes on";
  tasks.pbExec(Record(910004, enumTaskStatus::Complete));
  EXPECT_FALSE(tasks.GetTask(910005, true)) << "its last task done but not handed in";
  server.ForgetRequests();
  handIn(910004);
  EXPECT_TRUE(tasks.GetTask(910005, true)) << "the wolves' chapter";
  EXPECT_EQ(server.Expect<CGNpcAcceptMissionReq>().missionid(), 910005u) << "no main task is held: taken at once";
}

// A task that pays into the guild's fund tells the system channel so when it is handed in; its other rewards do not.
TEST_F(TaskRecords, AGuildFundRewardIsToldInTheSystemChannelOnHandingIn) {
  ConfigMgr::Inst().AttributeAttribute.Put({.id = 132, .name = "guild fund"});
  const int id = QuestRow(919100020, 2, "201=140100004=1");
  TaskDataConfig row = *ConfigMgr::Inst().Task.GetData(id);
  row.subaward = "2=132=500&2=106=40";
  ConfigMgr::Inst().Task.Put(row)->parseComplete();
  const auto told = [] {
    std::vector<std::string> lines;
    for (const auto& item : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
      if (item->text.starts_with("Gained")) lines.push_back(item->text);
    }
    return lines;
  };
  tasks.pbExec(Record(id, enumTaskStatus::Complete));
  EXPECT_THAT(told(), testing::IsEmpty()) << "done, not handed in";
  TaskMgr::pbRem(id);
  EXPECT_THAT(told(), ElementsAre("Gained 500guild fund"));
}

// The movement check goes through the held tasks until one of them acts. A task that wants an item used elsewhere does
// not act, so an area reached by a task further down the list is still reported.
TEST_F(TaskRecords, TheMovementCheckGoesPastAnItemToBeUsedElsewhere) {
  ProtoBuf::CItemInfo use;
  use.set_type(501);
  use.set_id(180101001);
  use.set_finValue(1);
  use.set_parma1(240100006);  // the Wallow
  const int elsewhere = QuestRow(919100030, 2);
  tasks.pbExec(Record(elsewhere, enumTaskStatus::HasGet, {use}));
  ProtoBuf::CItemInfo reach;
  reach.set_type(801);
  reach.set_id(240100003);  // Mill Farm
  reach.set_finValue(1);
  const int here = QuestRow(919100031, 2);
  tasks.pbExec(Record(here, enumTaskStatus::HasGet, {reach}));

  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});
  GameData::updateArea(hero, false);
  ASSERT_TRUE(GameData::isInArea(240100003));
  server.ForgetRequests();
  EXPECT_TRUE(tasks.MoveUpdate());
  const auto report = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(report.dynamicid(), static_cast<uint32_t>(here));
  EXPECT_EQ(report.type(), 801u);
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

// What a task lays in the world goes with it: the ground arrows of its accepting and the follower of its finishing.
TEST_F(TaskRecords, WhatATaskLaysInTheWorldGoesWithIt) {
  SandboxWorld::Of(server).Transfer(100002, {36, 0, 61});
  ASSERT_TRUE(RunUntil([] { return IsInWorld(); }));
  constexpr int kArrows = 280200001;  // along the vale's road
  constexpr int kFollower = 919100098;
  ConfigMgr::Inst().EffectEffect.Put({.effectId = kFollower, .effectType = 107, .eparam = {kBoar}});
  const int id = QuestRow(919100030, 2, "101=150100001=3");
  const Row<TaskDataConfig> row = ConfigMgr::Inst().Task.GetData(id);
  row->m_receEffect = {kArrows};
  row->m_comEffect = {kFollower};
  const auto followers = [] { return EffectTrigger::gcreat()->GetComponents<ActorFollow>().Count(); };
  tasks.pbExec(Record(id, enumTaskStatus::HasGet, {Kill(0, 3)}));
  GCAcceptMissionRsp accepted;
  accepted.set_dynamicid(static_cast<uint32_t>(id));
  server.Push(accepted);
  player.Settle();
  ASSERT_TRUE(SceneGuideMgr::Inst().Guides().GetOr(kArrows)) << "laid on accepting";
  tasks.pbExec(Record(id, enumTaskStatus::Complete, {Kill(3, 3)}));
  player.Settle();
  ASSERT_EQ(followers(), 1) << "a boar follows the player once the task is done";
  GCDeleteMissionNotify gone;
  gone.dynamicid().Add(static_cast<uint32_t>(id));
  server.Push(gone);
  player.Settle();
  EXPECT_FALSE(SceneGuideMgr::Inst().Guides().GetOr(kArrows));
  EXPECT_EQ(followers(), 0);
}

// A gathering's collectible stands in its area while the task is held. Once one is gathered, the record that counts it
// comes while it still stands; a moment later the next one is placed, for each record in turn, and a forced guide
// step that points somewhere else meanwhile does not hold it back.
TEST_F(TaskRecords, EachGatheringRecordPlacesTheNextCollectibleOnceTheLastIsTaken) {
  constexpr int kFrostleaf = 260100011, kMillFarm = 240100003, kLeaf = 180160022;
  const int id = QuestRow(919100031, 2, "304=180160022=3");
  const auto record = [&](uint32_t gathered) {
    ProtoBuf::CItemInfo gather;
    gather.set_type(304);
    gather.set_id(kLeaf);
    gather.set_finValue(3);
    gather.set_curValue(gathered);
    gather.set_parma1(kFrostleaf);
    gather.set_parma2(kMillFarm);
    return Record(id, enumTaskStatus::HasGet, {gather});
  };
  const Ptr<TaskItemData> task = tasks.pbExec(record(0));
  ASSERT_TRUE(task);
  RunSeconds(3);
  NewGuideManager& guide = NewGuideManager::Instance();
  for (uint32_t gathered = 1; gathered <= 2; ++gathered) {
    SCOPED_TRACE(gathered);
    guide.IsRun = guide.IsForcible = gathered == 2;
    ASSERT_EQ(task->m_maps.Count(), 1);
    const Ref<SceneSprite> standing = task->m_maps[0];
    ASSERT_TRUE(standing && standing->isNowScene());
    tasks.pbExec(record(gathered));
    EXPECT_EQ(task->m_maps[0], standing) << "the record comes before the collectible goes";
    ActorMgr::Inst().RemoveActor(Cast<NormalThings>(standing)->GetActorId(), enumSceneSpriteType::NORMALTHINGS);
    ASSERT_FALSE(standing);
    RunSeconds(3);
    EXPECT_TRUE(task->m_maps[0] && task->m_maps[0]->isNowScene()) << "the next one is placed";
  }
  guide.IsRun = guide.IsForcible = false;
}

}  // namespace
}  // namespace kelm
