// The conditions that the NPC dialogue serves: the hand-ins counted in the bag (equipment, and items from a giver),
// the area report, the question, and the automatic run that moves on by itself.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Area.h"
#include "config/tables/Item.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/C_504_subitemnpcgive.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/npc/UInpcTaskMgr.h"
#include "protocol/Missions.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kEdda = 140100004;
constexpr int kFinn = 140100006;

class DialogConditions : public InWorld {
 protected:
  static Ptr<TaskComplex> Condition(int type, int id, int target, int current = 0, int param1 = 0) {
    return MakeCondition(type, id, target, current, param1);
  }
  // A task of the quest file that owns the condition.
  static Ptr<TaskItemData> OwnerOf(const Ptr<TaskComplex>& condition, int taskId, int subnpc) {
    auto task = New<TaskItemData>();
    auto row = New<TaskDataConfig>();
    row->id = taskId;
    row->subnpc = subnpc;
    row->iscsv = true;
    row->m_cond.Add(condition);
    task->config = row;
    task->dynamicId = taskId;
    task->status(enumTaskStatus::HasGet);
    task->needConds.Add(condition);
    condition->data(task.Get());
    return task;
  }
  static int InBag(int item) { return BagMgr::Inst().GetBagItemCount(item, ItemBindType::All); }
};

TEST_F(DialogConditions, EquipmentIsHandedInAtTheSubmitNpcOnceTheBagHoldsWhatTheServerStillLacks) {
  ASSERT_EQ(InBag(BagRows::kMilitiaSword), 1);
  // Three swords, of which the server has two: the one in the bag is enough.
  const auto swords = Condition(503, BagRows::kMilitiaSword, 3, 2);
  const auto task = OwnerOf(swords, 930101, kEdda);
  TaskType& kind = *swords->logic;
  EXPECT_EQ(kind.getCurVale(*swords), 3);
  EXPECT_TRUE(kind.CanChange(kEdda, *swords));
  EXPECT_FALSE(kind.CanChange(kFinn, *swords)) << "only the submit NPC takes them";
  EXPECT_TRUE(kind.relationID(*swords, kEdda));
  swords->curValue = 1;
  EXPECT_FALSE(kind.CanChange(kEdda, *swords)) << "one short";
  EXPECT_TRUE(kind.canPlayerCompleteEffect());
  EXPECT_FALSE(kind.changeNeedTracker());
}

// Talking to the submit NPC hands in the first of the task's goods that the bag holds enough of, past any it lacks.
TEST_F(DialogConditions, TheHandInTakesTheFirstGoodsTheBagHoldsEnoughOf) {
  ASSERT_EQ(InBag(BagRows::kPelt), 3);
  const auto pelts = Condition(502, BagRows::kPelt, 5);
  const auto task = OwnerOf(pelts, 930109, kEdda);
  const auto swords = Condition(502, BagRows::kMilitiaSword, 1);
  swords->data(task.Get());
  task->needConds.Add(swords);
  EXPECT_EQ(task->TryChange(kEdda), swords) << "two pelts short, but the sword is there";
  player.Close(WinID::NPC);
}

TEST_F(DialogConditions, AGiversItemsAreFetchedFirstAndThenHandedIn) {
  const int pelts = InBag(BagRows::kPelt);
  ASSERT_EQ(pelts, 3);
  struct Case {
    int target, current;
    bool fetching;  // the bag still lacks what the server lacks
  };
  for (const Case& c : {Case{5, 2, false}, Case{5, 1, true}, Case{3, 0, false}, Case{4, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.target << " wanted, " << c.current << " taken");
    const auto pelt = Condition(504, BagRows::kPelt, c.target, c.current, kFinn);
    const auto task = OwnerOf(pelt, 930102, kEdda);
    auto& kind = static_cast<C_504_subitemnpcgive&>(*pelt->logic);
    EXPECT_EQ(kind.CanChange(kFinn, *pelt), c.fetching);
    EXPECT_EQ(kind.CanChange(kEdda, *pelt), !c.fetching);
    EXPECT_EQ(kind.relationID(*pelt, kFinn), c.fetching);
    EXPECT_EQ(kind.relationID(*pelt, kEdda), !c.fetching);
    EXPECT_EQ(kind.isSubNPCAction(kEdda, *pelt), !c.fetching) << "the dialogue goes straight to the panel";
    EXPECT_FALSE(kind.isSubNPCAction(kFinn, *pelt));
    EXPECT_EQ(kind.getCurVale(*pelt), pelts + c.current);
    MapFindCross::Inst().reset();
    kind.Dotracker(*pelt);
    EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
    EXPECT_EQ(MapFindCross::Inst().targetId, c.fetching ? kFinn : kEdda) << "the tracker leads to the giver first";
  }
}

// Items to hand in are counted in the bag at each look; only a walk over all the tasks counts them once.
TEST_F(DialogConditions, ItemsToHandInAreCountedAnewAtEachLook) {
  const auto pelts = Condition(502, BagRows::kPelt, 9);
  const auto task = OwnerOf(pelts, 930106, kEdda);
  TaskType& kind = *pelts->logic;
  const int before = InBag(BagRows::kPelt);
  ASSERT_GT(before, 0);
  EXPECT_EQ(kind.getCurVale(*pelts), before);
  ItemProtoInfo more;
  more.set_item_id(BagRows::kPelt);
  more.set_item_num(2);
  SandboxBag::Of(server).Gain(server, more);
  server.Settle();
  player.Settle();
  ASSERT_EQ(InBag(BagRows::kPelt), before + 2);
  EXPECT_EQ(kind.getCurVale(*pelts), before + 2);
}

TEST_F(DialogConditions, TalkingToTheGiverAsksTheServerAndTheSubmitNpcOpensTheHandIn) {
  const auto pelt = Condition(504, BagRows::kPelt, 5, 0, kFinn);
  const auto task = OwnerOf(pelt, 930103, kEdda);
  TaskType& kind = *pelt->logic;
  EXPECT_TRUE(kind.TryChange(kFinn, *pelt));
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.dynamicid(), 930103u);
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kFinn));
  EXPECT_EQ(talk.type(), 504u);

  pelt->curValue = 2;  // the giver has handed over what the bag lacked
  TaskNet::id2Server0(-1);
  for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
    if (npc->GetProperty()->configId == kEdda) NpcLogic::Inst()._actor = npc;
  }
  EXPECT_FALSE(kind.TryChange(kEdda, *pelt)) << "later conditions may still take the NPC";
  EXPECT_TRUE(player.Shows(WinID::NPC)) << "the hand-in panel";
  EXPECT_EQ(server.Unexpected<CGTalkWithNpcReq>(), 0);
  EXPECT_FALSE(Condition(504, BagRows::kPelt, 5, 0, kFinn)->logic->TryChange(kFinn, *Condition(504, 1, 1)))
      << "a condition of no task does nothing";
}

// At the submit NPC a giver's condition whose items are all there goes straight to the hand-in, past the lines that
// the task has for the NPC.
TEST_F(DialogConditions, AtTheSubmitNpcAGiversHandInGoesPastTheTasksLines) {
  const auto pelt = Condition(504, BagRows::kPelt, 5, 2, kFinn);
  const auto task = OwnerOf(pelt, 930105, kEdda);
  const auto line = New<TaskMsg>();
  line->id = kEdda;
  line->msg = "Have you brought the pelts?";
  task->config->m_condMsg.Add(line);
  for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
    if (npc->GetProperty()->configId == kEdda) NpcLogic::Inst()._actor = npc;
  }
  EXPECT_FALSE(pelt->logic->TryChange(kEdda, *pelt));
  ASSERT_TRUE(player.Shows(WinID::NPC));
  const Ref<NPCdlgUI> window = player.Window<NPCdlgUI>(WinID::NPC);
  Await("the panels of the NPC window",
        [&] { return window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size()); });
  window->ExecTaskNext(task, true);
  player.Settle();
  EXPECT_FALSE(player.Sees("Have you brought the pelts?"));
  EXPECT_TRUE(window->m_npcTask->GetNode()->IsActiveInHierarchy()) << "the hand-in panel";
}

// A task that comes up while the NPC's window is open says its lines for the NPC before it asks anything.
TEST_F(DialogConditions, ATaskMetWhileTheWindowIsOpenSaysItsLinesFirst) {
  const auto pelt = Condition(504, BagRows::kPelt, 5, 2, kFinn);
  const auto giver = OwnerOf(pelt, 930107, kEdda);
  for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
    if (npc->GetProperty()->configId == kEdda) NpcLogic::Inst()._actor = npc;
  }
  pelt->logic->TryChange(kEdda, *pelt);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  const Ref<NPCdlgUI> window = player.Window<NPCdlgUI>(WinID::NPC);
  Await("the panels of the NPC window",
        [&] { return window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size()); });
  const auto talk = Condition(201, kEdda, 1);
  const auto task = OwnerOf(talk, 930108, kEdda);
  const auto line = New<TaskMsg>();
  line->id = kEdda;
  line->msg = "So you found me at last.";
  task->config->m_condMsg.Add(line);
  server.ForgetRequests();
  NpcLogic::Inst().OnAction(task, kEdda);
  player.Settle();
  EXPECT_TRUE(player.Sees("So you found me at last."));
  EXPECT_EQ(server.Unexpected<CGTalkWithNpcReq>(), 0) << "nothing is asked before the lines";
}

TEST_F(DialogConditions, StandingInTheAreaReportsItWithTheTasksRowInPlaceOfItsDynamicId) {
  const auto reach = Condition(801, 240100003, 1);
  const auto task = OwnerOf(reach, 930104, 0);
  task->dynamicId = 5001;  // as a task of a category would have
  TaskType& kind = *reach->logic;
  EXPECT_FALSE(kind.MoveUpdate(*reach)) << "not there yet";
  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});  // Mill Farm
  GameData::updateArea(hero, false);
  ASSERT_TRUE(GameData::isInArea(240100003));
  server.ForgetRequests();
  EXPECT_TRUE(kind.MoveUpdate(*reach));
  const auto report = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(report.dynamicid(), 930104u);
  EXPECT_EQ(report.npcId(), 240100003u);
  EXPECT_EQ(report.type(), 801u);
  EXPECT_TRUE(kind.MoveUpdate(*reach)) << "again with every check until the server counts it";
  EXPECT_TRUE(kind.CanChange(kFinn, *reach)) << "any NPC will do";
  EXPECT_EQ(kind.getFinValue(*reach), 1);
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

TEST_F(DialogConditions, TheQuestionIsAskedOnlyByItsNpc) {
  const auto riddle = Condition(701, 9301, 1, 0, kFinn);
  const auto task = OwnerOf(riddle, 930105, kFinn);
  TaskType& kind = *riddle->logic;
  EXPECT_FALSE(kind.TryChange(kEdda, *riddle));
  EXPECT_TRUE(kind.relationID(*riddle, kFinn));
  EXPECT_TRUE(kind.relationID(*riddle, 9301)) << "also the question's own id";
  EXPECT_EQ(kind.relationNpc(*riddle), kFinn);
  int npc = 0, sign = 0;
  kind.npcSign(*riddle, npc, sign);
  EXPECT_EQ(npc, kFinn);
  EXPECT_EQ(sign, 3) << "the question waits at its NPC";
  MapFindCross::Inst().reset();
  kind.Dotracker(*riddle);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kFinn);
  PlayerAction::Reset(true);
  riddle->param1_3 = 0;
  EXPECT_TRUE(kind.CanChange(kEdda, *riddle)) << "a question of no NPC is asked by anyone";
}

TEST_F(DialogConditions, TheTrackerTextsNameTheirThings) {
  EXPECT_THAT(Condition(503, BagRows::kMilitiaSword, 2)
                  ->logic->uvc("Bring {u} x{v}", *Condition(503, BagRows::kMilitiaSword, 2)),
              testing::AllOf(testing::HasSubstr("Militia Sword"), testing::HasSubstr("2")));
  EXPECT_THAT(Condition(901, 150100001, 1)->logic->uvc("Face {u}", *Condition(901, 150100001, 1)),
              testing::HasSubstr("Wild Boar"));
  EXPECT_EQ(Condition(901, 0, 1)->logic->uvc("Face {u}", *Condition(901, 0, 1)), "Face {u}") << "no id, no name";
  EXPECT_THAT(Condition(701, 9301, 1, 0, kFinn)->logic->uvc("Answer {u}", *Condition(701, 9301, 1, 0, kFinn)),
              testing::HasSubstr("Finn"));
}

// Gathering at a place: the task places its collectible in the area while the player is on that map, its line names
// the item and the collectible, and tracking it leads there.
TEST_F(DialogConditions, AGatheringPlacesItsCollectibleAndTrackingLeadsToIt) {
  constexpr int kFrostleaf = 260100011, kMillFarm = 240100003, kLeaf = 180160022;
  const auto gather = Condition(304, kLeaf, 2, 0, kFrostleaf);
  gather->param2_4 = kMillFarm;
  const auto task = OwnerOf(gather, 930140, 0);
  EXPECT_THAT(
      gather->logic->uvc("Gather {v} from {u}", *gather),
      testing::AllOf(testing::HasSubstr("Frostleaf"), testing::HasSubstr(ConfigMgr::GetItemItemCfg(kLeaf)->name)));
  EXPECT_EQ(gather->logic->mapName(*gather), "Kelmford") << "the area's map";
  task->checkMapCreat();
  ASSERT_EQ(task->m_maps.Count(), 1);
  EXPECT_TRUE(task->m_maps[0]) << "placed in Mill Farm, on the player's map";

  // A record with a second gathering places a thing for each, and one that drops it again keeps one place only, for
  // as many checks as come.
  const auto second = Condition(304, kLeaf, 1, 0, kFrostleaf);
  second->param2_4 = kMillFarm;
  second->data(task.Get());
  task->needConds.Add(second);
  task->checkMapCreat();
  EXPECT_EQ(task->m_maps.Count(), 2);
  task->needConds.RemoveLast();
  for (int check = 0; check < 3; ++check) task->checkMapCreat();
  ASSERT_EQ(task->m_maps.Count(), 1);
  EXPECT_TRUE(task->m_maps[0]);
  MapFindCross::Inst().reset();
  gather->logic->Dotracker(*gather);
  EXPECT_NE(MapFindCross::Inst().type, enumMapFindCrossType::None);
  PlayerAction::Reset(true);

  // While the task is held, its collectible is one a task wants (its name and glow show on it), and no other is.
  task->SetId(task->dynamicId);
  TaskMgr::Inst().dynamic.GetDataDict().Add(task);
  EXPECT_TRUE(TaskMgr::Inst().relationID(kFrostleaf));
  EXPECT_FALSE(TaskMgr::Inst().relationID(260100010)) << "the iron vein";
  TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
}

// A held gathering's collectible goes with the map it stands on and is placed again when the player comes back.
TEST_F(DialogConditions, AGatheringsCollectibleIsPlacedAgainWhenThePlayerComesBackToItsMap) {
  constexpr int kFrostleaf = 260100011, kMillFarm = 240100003, kLeaf = 180160022;
  const auto gather = Condition(304, kLeaf, 2, 0, kFrostleaf);
  gather->param2_4 = kMillFarm;
  const auto task = OwnerOf(gather, 930141, 0);
  task->SetId(task->dynamicId);
  TaskMgr::Inst().dynamic.GetDataDict().Add(task);
  task->checkMapCreat();
  ASSERT_TRUE(task->m_maps[0]);
  const int town = SceneMgr::Inst().m_sceneID;
  const Vec3 square = GameData::player()->GetPosition();
  const auto enter = [&](int map, Vec3 at) {
    SandboxWorld::Of(server).Transfer(map, at);
    ASSERT_TRUE(RunUntil([&] { return IsInWorld() && SceneMgr::Inst().m_sceneID == map; }));
    player.Settle();
  };
  enter(100002, {36, 0, 61});
  EXPECT_FALSE(task->m_maps[0]) << "not on the field";
  enter(town, square);
  ASSERT_EQ(task->m_maps.Count(), 1);
  EXPECT_TRUE(task->m_maps[0] && task->m_maps[0]->isNowScene()) << "placed again in Mill Farm";
  TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
}

// The automatic run.

class AutoRun : public DialogConditions {
 protected:
  TaskAutoLogic& logic = PlayerAction::state_task();
  // A scripted line in the NPC window, once its panels are there.
  void OpenNpcWindow() {
    const auto line = New<TaskMsg>();
    line->id = kEdda;
    line->msg = "A word first.";
    NpcLogic::Inst().effectTalk = {line};
    NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
    Await("the panels of the NPC window", [&] {
      const Ref<NPCdlgUI> window = player.Window<NPCdlgUI>(WinID::NPC);
      return window && window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
  }
};

// The task manager's frame asks for the activation too, so what counts is whether the callback has run by then.
TEST_F(AutoRun, TheActivationWaitsAtLeastTheDefaultTimeAndAHoldStopsIt) {
  int fired = 0;
  const Delegate<void()> press = [&] { ++fired; };
  const auto after = [&](float seconds) {
    RunSeconds(seconds);
    logic.updateActiveCall();
    return fired;
  };
  logic.setAutoActiveCall(press, false);
  logic.updateActiveTime(0.5f);
  EXPECT_EQ(after(0.8f), 0) << "half a second counts as the default second";
  EXPECT_EQ(after(0.4f), 1);
  EXPECT_EQ(after(2), 1) << "once";

  logic.setAutoActiveCall(press, true);
  EXPECT_EQ(after(2), 1) << "held";
  logic.updateActiveTime(3);
  EXPECT_FALSE(logic.pause);
  EXPECT_EQ(after(2.5f), 1);
  EXPECT_EQ(after(1), 2);

  logic.autoActive = false;
  logic.setAutoActiveCall(press, false);
  EXPECT_FALSE(logic._autoActiveCall) << "nothing is kept while activation is off";
  logic.autoActive = true;
}

TEST_F(AutoRun, OnlyTheCallersOwnCallbackIsDropped) {
  int fired = 0;
  const Delegate<void()> mine = [&] { ++fired; };
  const Delegate<void()> theirs = [&] { fired += 10; };
  logic.setAutoActiveCall(mine, false);
  PlayerAction::setAutoActiveNull(theirs);
  EXPECT_TRUE(logic._autoActiveCall == mine);
  PlayerAction::setAutoActiveNull({});
  EXPECT_TRUE(logic._autoActiveCall == mine) << "no callback given drops only an empty one";
  PlayerAction::setAutoActiveNull(mine);
  EXPECT_FALSE(logic._autoActiveCall);
  EXPECT_FALSE(logic.pause) << "the wait starts over rather than holding";
}

TEST_F(AutoRun, TasksAreRelatedBySameIdSuccessorAndKind) {
  const auto first = OwnerOf(Condition(101, 150100001, 3), 930201, 0);
  const auto next = OwnerOf(Condition(101, 150100001, 3), 930202, 0);
  first->config->nexttask = 930202;
  EXPECT_EQ(TaskAutoLogic::relation(*first, *first), 1);
  EXPECT_EQ(TaskAutoLogic::relation(*next, *first), 2);
  EXPECT_EQ(TaskAutoLogic::relation(*first, *next), 0) << "tasks of the quest file are not related by kind";
  first->config->iscsv = false;
  next->config->iscsv = false;
  EXPECT_EQ(TaskAutoLogic::relation(*first, *next), 3) << "both main-line";
}

TEST_F(AutoRun, AProgressUpdateRestartsTheRunOnlyWhenItsConditionAsksOrStandsAtNothing) {
  const auto kill = Condition(101, 150100001, 3, 2);
  const auto task = OwnerOf(kill, 930203, 0);
  logic._setTask(task, false);
  const auto restarted = [&] {
    PlayerAction::Stop_task(false, false);
    logic.tryExec(task, enumTaskStatus::HasGet, enumTaskStatus::HasGet);
    return PlayerAction::Has(PlayerAction::enum_task);
  };
  EXPECT_FALSE(restarted()) << "a kill at 2 goes on as it was";
  kill->curValue = 0;
  EXPECT_TRUE(restarted()) << "at 0";
  const auto giver = Condition(504, BagRows::kPelt, 9, 1, kFinn);
  task->needConds = {giver};
  EXPECT_TRUE(restarted()) << "a kind that asks for a run on every change";
}

// An errand whose step opens a window, say the forge's, does not run on its news: the window waits for a tap.
TEST_F(AutoRun, NewsOfATaskWhoseStepOpensAWindowRunsNothing) {
  const auto strengthen = Condition(10101, 1, 1, 0, 138);
  const auto task = OwnerOf(strengthen, 940031, 0);
  logic._setTask(task, false);
  PlayerAction::Stop_task(false, false);
  logic.tryExec(task, enumTaskStatus::HasGet, enumTaskStatus::HasGet);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Bag));
  EXPECT_FALSE(player.Shows(WinID::Equip));
}

TEST_F(AutoRun, ATaskThatIsCompleteWithNoRunGoingBecomesTheRun) {
  const auto task = OwnerOf(Condition(101, 150100001, 3, 3), 930204, 0);
  logic.reset();
  logic.tryExec(task, enumTaskStatus::None, enumTaskStatus::Complete);
  EXPECT_EQ(logic.nowId(), 0) << "a record that was not there before";
  logic.tryExec(task, enumTaskStatus::HasGet, enumTaskStatus::Complete);
  EXPECT_EQ(logic.nowId(), 930204);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
}

// The run takes the next step of its task only while the task is listed, and the check at a monster that is not there
// takes none: the player stays where the road ended.
TEST_F(AutoRun, TheRunStepsOnOnlyForAListedTaskAndNotAtAMissingMonster) {
  const auto task = OwnerOf(Condition(101, 150100001, 3), 930205, kFinn);
  task->SetId(task->dynamicId);
  logic._setTask(task, false);
  MapFindCross::Inst().reset();
  EXPECT_FALSE(logic.execByAction(true)) << "not listed";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  TaskMgr::Inst().m_getcan.Add(task);
  EXPECT_TRUE(logic.execByAction(false)) << "listed";
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "the monster's absence only asks";
  EXPECT_TRUE(logic.execByAction(true));
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::MonsterTask) << "on to the boar";
  TaskMgr::Inst().m_getcan.Remove(task, false);
  logic.reset();
  PlayerAction::Reset(true);
}

// When the activation falls due with no callback stored, the tracked task's next step runs, unless the NPC window
// shows (a guide step then closes it), the server still owes an answer, or a reward waits to be chosen.
TEST_F(AutoRun, AtItsTimeTheTrackedTaskRunsItsNextStepUnlessTheNpcWindowOrTheServerHoldsIt) {
  struct Case {
    const char* what;
    enumTaskStatus status;
    int type;  // of its one condition; 0 for none
    bool window, awaited;
    int rewards;  // optional rewards on its row
    enumMapFindCrossType route;
    bool windowAfter;
  };
  using enum enumMapFindCrossType;
  const Case cases[] = {
      {"a kill", enumTaskStatus::HasGet, 101, false, false, 0, MonsterTask, false},
      {"a kill behind the NPC window", enumTaskStatus::HasGet, 101, true, false, 0, None, true},
      {"a guide step behind the NPC window", enumTaskStatus::HasGet, TaskStatic::newGuideId, true, false, 0, None,
       false},
      {"no step behind the NPC window", enumTaskStatus::HasGet, 0, true, false, 0, None, true},
      {"a kill the server has yet to answer for", enumTaskStatus::HasGet, 101, false, true, 0, None, false},
      {"a step that opens a window when run", enumTaskStatus::HasGet, 10101, false, false, 0, None, false},
      {"done", enumTaskStatus::Complete, 101, false, false, 0, NPC, false},
      {"done, a reward to choose in the NPC window", enumTaskStatus::Complete, 101, true, false, 2, None, true},
  };
  PlayerAction::taskAutoAll = true;
  int id = 930210;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    MainTrackerMgr::selectId(0);
    if (c.window) {
      OpenNpcWindow();
    } else {
      player.Close(WinID::NPC);
    }
    ASSERT_EQ(player.Shows(WinID::NPC), c.window);
    constexpr int kBagLink = 132;  // what a growth step's tracker opens
    const auto task = c.type == 0
                          ? OwnerOf(Condition(101, 150100001, 3), ++id, kFinn)
                          : OwnerOf(Condition(c.type, 150100001, 3, 0, c.type == 10101 ? kBagLink : 0), ++id, kFinn);
    if (c.type == 0) task->needConds.Clear();
    if (c.status == enumTaskStatus::Complete) task->needConds[0]->curValue = 3;
    task->status(c.status);
    for (int i = 0; i < c.rewards; ++i) task->config->m_subOptional.Add(Condition(1, BagRows::kHealing, 1));
    task->SetId(task->dynamicId);
    TaskMgr::Inst().m_getcan.Add(task);
    MainTrackerMgr::selectId(task->dynamicId);
    logic.reset();
    TaskNet::id2Server0(-1);
    if (c.awaited) {
      // As after an automatic accept: the request went out for the task the run follows.
      logic._setTask(task, false);
      TaskNet::id2Server(task->dynamicId);
    }
    logic.updateActiveTime(0);
    RunSeconds(1.2f);
    EXPECT_EQ(MapFindCross::Inst().type, c.route);
    if (c.route == NPC) EXPECT_EQ(MapFindCross::Inst().targetId, kFinn) << "the task is handed in at Finn";
    EXPECT_EQ(player.Shows(WinID::NPC), c.windowAfter);
    EXPECT_FALSE(player.Shows(WinID::Package)) << "a step that opens a window waits for a tap";
    TaskMgr::Inst().m_getcan.Remove(task, false);
  }
  TaskNet::id2Server0(-1);
  logic.reset();
  PlayerAction::taskAutoAll = false;
  PlayerAction::Reset(true);

  // Outside the all-tasks mode, the held story task (the role's first) keeps the run from starting while its chapter is
  // one of the guided ones, up to 999.
  const Ptr<TaskItemData> story = TaskMgr::Inst().dynamic.GetTaskByType(1, 1);
  ASSERT_TRUE(story && story->config);
  const int storyChapter = story->config->chapter;
  const auto kill = OwnerOf(Condition(101, 150100001, 3), 930231, kFinn);
  kill->SetId(kill->dynamicId);
  TaskMgr::Inst().m_getcan.Add(kill);
  for (const auto& [chapter, runs] : {std::pair{999, false}, {1000, true}}) {
    SCOPED_TRACE(chapter);
    story->config->chapter = chapter;
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    player.Close(WinID::NPC);
    MainTrackerMgr::selectId(kill->dynamicId);
    logic.reset();
    logic.updateActiveTime(0);
    RunSeconds(1.2f);
    EXPECT_EQ(MapFindCross::Inst().type != enumMapFindCrossType::None, runs);
  }
  story->config->chapter = storyChapter;
  TaskMgr::Inst().m_getcan.Remove(kill, false);
  PlayerAction::Reset(true);
}

// A guide step of a held task is reported to the server once the guide's chain, from the step's first guide, has
// come as far as the step asks, or when the guide is skipped; a guide of another chain reports nothing.
TEST_F(DialogConditions, AGuideStepIsReportedWhenItsChainGoesFarEnoughOrIsSkipped) {
  constexpr int kBagGuide = 510200101, kPotionGuide = 510200102, kMapGuide = 510200301;
  const auto guide = Condition(TaskStatic::newGuideId, kBagGuide, 1, 0, 2);  // two steps of the chain
  const auto task = OwnerOf(guide, 930130, 0);
  task->SetId(task->dynamicId);
  TaskMgr::Inst().dynamic.GetDataDict().Add(task);
  server.Mute<CGTalkWithNpcReq>();
  const auto reported = [&] {
    if (server.Unexpected<CGTalkWithNpcReq>() == 0) return false;
    const auto report = server.Expect<CGTalkWithNpcReq>();
    EXPECT_EQ(report.dynamicid(), 930130u);
    EXPECT_EQ(report.npcId(), static_cast<uint64_t>(kBagGuide));
    EXPECT_EQ(report.type(), static_cast<uint32_t>(TaskStatic::newGuideId));
    TaskNet::id2Server0(-1);
    return true;
  };
  TaskStatic::Inst().checkGuideEnd(kBagGuide);
  EXPECT_FALSE(reported()) << "one step of two";
  TaskStatic::Inst().checkGuideEnd(kMapGuide);
  EXPECT_FALSE(reported()) << "another chain";
  TaskStatic::Inst().checkGuideEnd(kPotionGuide);
  EXPECT_TRUE(reported());
  TaskStatic::Inst().skipGuide(kMapGuide);
  EXPECT_FALSE(reported()) << "another chain skipped";
  TaskStatic::Inst().skipGuide(kBagGuide);
  EXPECT_TRUE(reported()) << "skipped at its first step";
  guide->curValue = 1;
  TaskStatic::Inst().checkGuideEnd(kPotionGuide);
  EXPECT_FALSE(reported()) << "the step is done";
  TaskMgr::Inst().dynamic.GetDataDict().Remove(task, false);
}

// A kill in an area whose monsters only come when someone stands there: the server hears of the player's arrival.
// Monsters of an area are fought where the player stands: tracking leads him into the area, and inside it to a
// monster at hand only while the dungeon fights by itself. A plain kill goes for a monster at hand wherever its area.
TEST_F(DialogConditions, AnAreasMonstersLeadIntoItAndToAMonsterOnlyWhileTheDungeonFightsByItself) {
  constexpr int kBoar = 150100001;
  constexpr int kMillFarm = 240100003;
  constexpr int kWallow = 240100006;
  const auto kill = Condition(103, kBoar, 3, 0, kMillFarm);
  OwnerOf(kill, 930107, 0);
  const auto track = [](const Ptr<TaskComplex>& condition) {
    PlayerAction::Reset(true);
    MapFindCross::Inst().reset();
    condition->logic->Dotracker(*condition);
    return std::pair(MapFindCross::Inst().type, MapFindCross::Inst().targetId);
  };
  EXPECT_EQ(track(kill), std::pair(enumMapFindCrossType::Area, kMillFarm));
  PlayerAction::Reset(true);

  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});
  GameData::updateArea(hero, false);
  SandboxWorld::Of(server).AddMonster(kBoar, hero->GetPosition() + Vec3(3, 0, 0));
  Await("the boar", [] { return static_cast<bool>(ActorMgr::Inst().GetMonsterbyId(kBoar)); });
  ASSERT_TRUE(GameData::isInArea(kMillFarm));
  EXPECT_EQ(track(kill).first, enumMapFindCrossType::None) << "he fights where he stands";
  MainTrackDuplicate::Inst().isAutoFight = true;
  EXPECT_EQ(track(kill), std::pair(enumMapFindCrossType::MonsterTask, kBoar));
  MainTrackDuplicate::Inst().isAutoFight = false;

  const auto plain = Condition(101, kBoar, 3, 0, kWallow);
  OwnerOf(plain, 930108, 0);
  EXPECT_EQ(track(plain), std::pair(enumMapFindCrossType::MonsterTask, kBoar)) << "the boar at hand, not the wallow";
  constexpr int kWolf = 150100002;
  ASSERT_FALSE(ActorMgr::Inst().GetMonsterbyId(kWolf));
  const auto wolves = Condition(101, kWolf, 3, 0, kWallow);
  OwnerOf(wolves, 930109, 0);
  EXPECT_EQ(track(wolves), std::pair(enumMapFindCrossType::Area, kWallow)) << "no wolf at hand: to their area";
  wolves->param1_3 = kMillFarm;
  EXPECT_EQ(track(wolves), std::pair(enumMapFindCrossType::MonsterTask, kWolf)) << "in their area: to a wolf";
  wolves->param1_3 = 0;
  EXPECT_EQ(track(wolves), std::pair(enumMapFindCrossType::MonsterTask, kWolf)) << "no area: to a wolf";
  PlayerAction::Reset(true);
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

// A tap on the tracker inside the area asks as well as arriving does.
TEST_F(DialogConditions, AKillInAnAreaWithoutItsMonstersAsksTheServerForThemOnArrival) {
  constexpr int kBoar = 150100001;
  constexpr int kMillFarm = 240100003;
  const auto kill = Condition(102, kBoar, 3, 0, kMillFarm);
  OwnerOf(kill, 930106, 0);
  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});
  GameData::updateArea(hero, false);
  ASSERT_TRUE(GameData::isInArea(kMillFarm));
  // A tap on the tracker in the area asks at once.
  server.ForgetRequests();
  kill->logic->Dotracker(*kill);
  const auto tapped = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(tapped.npcId(), static_cast<uint64_t>(kMillFarm));
  EXPECT_EQ(tapped.type(), 102u);
  PlayerAction::Reset(true);
  RunSeconds(1.1f);
  server.ForgetRequests();
  EXPECT_FALSE(kill->logic->MoveUpdate(*kill)) << "the automatic run does not wait for the answer";
  const auto arrival = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(arrival.npcId(), static_cast<uint64_t>(kMillFarm));
  EXPECT_EQ(arrival.type(), 102u);

  // With a boar at hand there is nothing to ask for, and the check goes on to the other tasks.
  SandboxWorld::Of(server).AddMonster(kBoar, hero->GetPosition() + Vec3(3, 0, 0));
  Await("the boar", [] { return static_cast<bool>(ActorMgr::Inst().GetMonsterbyId(kBoar)); });
  RunSeconds(1.1f);
  server.ForgetRequests();
  EXPECT_FALSE(kill->logic->MoveUpdate(*kill));
  EXPECT_EQ(server.Unexpected<CGTalkWithNpcReq>(), 0);
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

}  // namespace
}  // namespace kelm
