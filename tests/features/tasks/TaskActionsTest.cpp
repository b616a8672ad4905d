// Where tracking a condition leads, and what talking to an NPC does with a task in each of its states.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Choice.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Taskdynamic.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Missions.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertMsgUi.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kBoar = 150100001;
constexpr int kWallow = 240100006;
constexpr int kRowan = 140100001;
constexpr int kBram = 140100003;

class TaskActions : public InWorld {
 protected:
  // A task of the given state with one condition of the given kind.
  static Ptr<TaskItemData> Task(enumTaskStatus status, int type, int id, int target, int current = 0, int param1 = 0) {
    auto row = New<TaskDataConfig>();
    row->id = 920001;
    row->type = 2;
    row->recetype = 3;
    row->subtype = 3;
    auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = 920001;
    task->status(status);
    const auto condition = MakeCondition(type, id, target, current, param1);
    condition->data(task.Get());
    task->needConds.Add(condition);
    return task;
  }
  static void Track(const Ptr<TaskItemData>& task, int index = -1) {
    MapFindCross::Inst().reset();
    task->DoTracker(index);
  }
  static MapFindCross& Route() { return MapFindCross::Inst(); }
};

TEST_F(TaskActions, AKillLeadsToTheMonstersAreaUntilOneIsInSight) {
  Track(Task(enumTaskStatus::HasGet, 101, kBoar, 3));
  EXPECT_EQ(Route().type, enumMapFindCrossType::MonsterTask);
  EXPECT_EQ(Route().targetId, kBoar);

  Track(Task(enumTaskStatus::HasGet, 101, kBoar, 3, 0, kWallow));
  EXPECT_EQ(Route().type, enumMapFindCrossType::Area) << "no boar is in sight from the town";
  EXPECT_EQ(Route().targetId, kWallow);
}

// A creature to use a thing on leads to the creature, and its place is the creature's map; without one, nowhere.
TEST_F(TaskActions, ACreatureToUseAThingOnLeadsToItOrNowhere) {
  const auto face = Task(enumTaskStatus::HasGet, 901, kBoar, 1);
  Track(face);
  EXPECT_EQ(Route().type, enumMapFindCrossType::MonsterTask);
  EXPECT_EQ(Route().targetId, kBoar);
  EXPECT_EQ(face->needConds[0]->logic->mapName(*face->needConds[0]), "Boarwood Vale");
  PlayerAction::Reset(true);
  Track(Task(enumTaskStatus::HasGet, 901, 0, 1));
  EXPECT_EQ(Route().type, enumMapFindCrossType::None);
}

// Items that monsters drop: tracking leads to the condition's area while the player is outside it, then to the
// monster, and without either to where the item comes from. The line names the item and the monster. Items that
// monsters drop anywhere (305) have no area: the monster, or else the source.
TEST_F(TaskActions, DroppedItemsLeadToTheirAreaTheirMonsterOrTheirSource) {
  constexpr int kFlux = 181501006;  // sold by the smith
  constexpr int kMillFarm = 240100003;
  struct Case {
    const char* what;
    int kind, item, monster, area;
    enumMapFindCrossType route;
    int target;
  };
  const Case cases[] = {
      {"outside its area", 302, BagRows::kPelt, kBoar, kWallow, enumMapFindCrossType::Area, kWallow},
      {"its monster", 302, BagRows::kPelt, kBoar, 0, enumMapFindCrossType::MonsterTask, kBoar},
      {"where the player stands", 302, BagRows::kPelt, kBoar, kMillFarm, enumMapFindCrossType::MonsterTask, kBoar},
      {"its source", 302, kFlux, 0, 0, enumMapFindCrossType::NPC, kBram},
      {"anywhere: its monster", 305, BagRows::kPelt, kBoar, 0, enumMapFindCrossType::MonsterTask, kBoar},
      {"anywhere: its source", 305, kFlux, 0, 0, enumMapFindCrossType::NPC, kBram},
      {"anywhere: no such item", 305, 181599999, 0, 0, enumMapFindCrossType::None, 0},
  };
  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});  // in Mill Farm
  GameData::updateArea(hero, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerAction::Reset(true);
    const auto task = Task(enumTaskStatus::HasGet, c.kind, c.item, 3, 0, c.monster);
    task->needConds[0]->param3_5 = c.area;
    Track(task);
    EXPECT_EQ(Route().type, c.route);
    EXPECT_EQ(Route().targetId, c.target);
  }
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
  PlayerAction::Reset(true);
  const auto drop = MakeCondition(302, BagRows::kPelt, 3, 0, kBoar);
  EXPECT_THAT(drop->logic->uvc("Take {u} from {v}", *drop),
              testing::AllOf(testing::HasSubstr(ConfigMgr::GetItemItemCfg(BagRows::kPelt)->name),
                             testing::HasSubstr("Wild Boar")));
  EXPECT_EQ(drop->logic->mapName(*drop), "Boarwood Vale");
}

TEST_F(TaskActions, TrackingSkipsAFinishedConditionAndTalksLeadToTheirNpc) {
  const auto task = Task(enumTaskStatus::HasGet, 101, kBoar, 3, 3);
  auto talk = New<TaskComplex>();
  talk->type_0 = 201;
  talk->id_1 = kRowan;
  talk->finValue_2 = 1;
  talk->logic = TaskStatic::Inst().getCond(201, true);
  talk->data(task.Get());
  task->needConds.Add(talk);

  Track(task, 0);
  EXPECT_EQ(Route().type, enumMapFindCrossType::NPC) << "the kills are done: the talk is next";
  EXPECT_EQ(Route().targetId, kRowan);
  EXPECT_TRUE(TaskNet::noTips) << "a run that decided shuts the item tips again";
}

TEST_F(TaskActions, ATalkMovesOnOnlyAtItsNpc) {
  const auto task = Task(enumTaskStatus::HasGet, 201, kRowan, 1);
  EXPECT_EQ(task->TryChange(kBram), nullptr);
  EXPECT_EQ(server.Unexpected<CGTalkWithNpcReq>(), 0);
  EXPECT_EQ(task->TryChange(kRowan), task->needConds[0]);
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kRowan));
  EXPECT_EQ(talk.dynamicid(), 920001u);
}

// An item to use is offered wherever no area is named, or inside the area named; outside it the offer goes and
// tracking leads into the area. The server's count takes the offer away.
TEST_F(TaskActions, AnItemToUseIsOfferedInItsAreaOrAnywhereAndGoesOnceCounted) {
  constexpr int kMillFarm = 240100003;
  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  hero->SetPosition({30, square.y, 41});  // in Mill Farm
  GameData::updateArea(hero, false);
  struct Case {
    const char* what;
    int area;
    bool offered;
  };
  const Case cases[] = {
      {"no area", 0, true}, {"the area it stands in", kMillFarm, true}, {"another area", kWallow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(enumTaskStatus::HasGet, 501, BagRows::kHealing, 1, 0, c.area);
    TaskComplex& use = *task->needConds[0];
    UseItemTipsUI::SetUseItem(BagRows::kHealing, static_cast<uint64_t>(use.configId()), 1);
    ASSERT_TRUE(UseItemTipsUI::IsVisible());
    EXPECT_EQ(use.logic->MoveUpdate(use), c.offered) << "the bag holds draughts";
    EXPECT_EQ(UseItemTipsUI::IsVisible(), c.offered);
    UseItemTipsUI::TryClose();
    Track(task);
    EXPECT_EQ(UseItemTipsUI::IsVisible(), c.offered) << "a tap on the tracker offers it where it counts";
    EXPECT_EQ(Route().type, c.offered ? enumMapFindCrossType::None : enumMapFindCrossType::Area);
    EXPECT_EQ(Route().targetId, c.offered ? 0 : kWallow);
    PlayerAction::Reset(true);
    if (c.offered) {
      use.logic->serverUpdateCond(use);
      EXPECT_FALSE(UseItemTipsUI::IsVisible()) << "counted";
    }
    UseItemTipsUI::TryClose();
  }
  hero->SetPosition(square);
  GameData::updateArea(hero, false);
}

// What talking to NPC n does with a task: the dialogue to show, and the request sent where the talk acts at once.
TEST_F(TaskActions, TalkingToAnNpcActsOrPicksTheDialogue) {
  struct Case {
    const char* what;
    enumTaskStatus status;
    int subnpc;
    int recenpc;
    int recetype;
    int subtype;
    bool lines;
    bool wantMsg;
    int npc;
    enumNPCdlgType expected;
  };
  using S = enumTaskStatus;
  using D = enumNPCdlgType;
  const Case cases[] = {
      {"finished, at another NPC", S::Complete, kBram, 0, 3, 3, false, true, kRowan, D::none},
      {"finished, with lines to say", S::Complete, kBram, 0, 3, 3, true, true, kBram, D::Complete_dlg},
      {"finished, handed in by itself", S::Complete, 0, 0, 3, 1, false, true, 0, D::task},
      {"finished, handed in at the NPC", S::Complete, kBram, 0, 3, 3, false, false, kBram, D::Complete_dlg},
      {"running, at a stranger", S::HasGet, kBram, 0, 3, 3, false, true, kRowan + 7, D::none},
      {"running, at its submit NPC", S::HasGet, kBram, 0, 3, 3, false, true, kBram, D::HasGet_no},
      {"running, where the talk counts", S::HasGet, kBram, 0, 3, 3, false, true, kRowan, D::HasGet_dlg},
      {"offered, accepted by itself", S::CanGet, 0, 0, 1, 3, false, true, 0, D::task},
      {"offered, by another NPC", S::CanGet, 0, kBram, 3, 3, false, true, kRowan, D::none},
      {"offered, with lines", S::CanGet, 0, kBram, 3, 3, true, true, kBram, D::CanGet_dlg},
      {"offered by panel, no lines", S::CanGet, 0, 0, 2, 3, false, true, 0, D::task},
  };
  for (const Case& c : cases) {
    const auto task = Task(c.status, 201, kRowan, 1);
    task->config->subnpc = c.subnpc;
    task->config->recenpc = c.recenpc;
    task->config->recetype = c.recetype;
    task->config->subtype = c.subtype;
    if (c.lines) {
      auto line = New<TaskMsg>();
      line->id = kBram;
      line->msg = "Well met.";
      (c.status == S::Complete ? task->config->m_subMsg : task->config->m_receMsg).Add(line);
    }
    Ptr<TaskComplex> out;
    EXPECT_EQ(TaskStatic::execWithNpc(task, c.npc, c.wantMsg, out, false, false), c.expected) << c.what;
    if (c.expected == D::HasGet_no) EXPECT_EQ(out, task->needConds[0]) << c.what;
  }
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), 920001u) << "the task that hands itself in";
  EXPECT_EQ(server.Expect<CGNpcAcceptMissionReq>().missionid(), 920001u) << "the panel task without lines";
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>() + server.Unexpected<CGNpcAcceptMissionReq>(), 0);
}

// Tracking by the task's state: where the player is sent, or which window opens, and the tracker selection after.
TEST_F(TaskActions, TrackingFollowsTheTasksStateAndALevelBlockOnlyGuides) {
  enum Opens { Nothing, TaskWindow };
  struct Case {
    const char* what;
    enumTaskStatus status;
    int dynamicId;
    int level;        // the row's; above the player's blocks the task
    bool playerRuns;  // the run was the player's tap (no tips shut yet)
    enumMapFindCrossType route;
    int target;
    Opens opens;
    bool keepsSelection;
  };
  using enum enumMapFindCrossType;
  using S = enumTaskStatus;
  constexpr int kDailyKeeper = 240150160;
  const Case cases[] = {
      {"offered by Bram", S::CanGet, 920001, 0, true, NPC, kBram, Nothing, true},
      {"failed", S::Fail, 920001, 0, true, None, 0, TaskWindow, false},
      {"done, handed in at Bram", S::Complete, 920001, 0, true, NPC, kBram, Nothing, true},
      {"running", S::HasGet, 920001, 0, true, MonsterTask, kBoar, Nothing, true},
      {"above the level, one of the daily keeper's", S::HasGet, 313903015, 200, true, NPC, kDailyKeeper, Nothing,
       false},
      {"above the level, run by itself", S::HasGet, 313903015, 200, false, None, 0, Nothing, true},
      {"handed in or given up", S::Submit, 920001, 0, true, None, 0, Nothing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(c.status, 101, kBoar, 3);
    task->dynamicId = c.dynamicId;
    task->config->recenpc = kBram;
    task->config->subnpc = kBram;
    task->config->truelv = c.level;
    UIMgr::Inst().Close(WinID::Task);
    PlayerAction::Reset(true);
    TaskNet::noTips = !c.playerRuns;
    Track(task);
    EXPECT_EQ(Route().type, c.route);
    if (c.route != None) EXPECT_EQ(Route().targetId, c.target);
    if (c.route == NPC) {
      EXPECT_TRUE(ActorMoveMgr::Inst().GetMove(ActorMgr::Inst().GetPlayerMain())) << "on the way to the NPC";
    }
    EXPECT_EQ(player.Shows(WinID::Task), c.opens == TaskWindow);
    if (c.opens == TaskWindow) EXPECT_EQ(TaskUIMgr::openParm->appointedTask, c.dynamicId) << "on this task";
    EXPECT_EQ(MainTrackerMgr::selectId() == c.dynamicId, c.keepsSelection);
  }
  UIMgr::Inst().Close(WinID::Task);

  // A row's own tracker step comes before the conditions.
  const auto task = Task(enumTaskStatus::HasGet, 101, kBoar, 3);
  task->config->m_tracker = MakeCondition(201, kRowan, 1);
  Track(task);
  EXPECT_EQ(Route().type, NPC);
  EXPECT_EQ(Route().targetId, kRowan);

  // While the server owes an answer for the run's task, tracking leaves even the route alone.
  PlayerAction::state_task()._setTask(task, false);
  TaskNet::id2Server(task->dynamicId);
  task->config->m_tracker = nullptr;
  task->DoTracker(-1);
  EXPECT_EQ(Route().targetId, kRowan);
  TaskNet::id2Server0(-1);
  PlayerAction::Reset(true);
}

// A run that waits for the server's answer on its task stops waiting once it finds the task complete.
TEST_F(TaskActions, ARunWaitingOnItsTaskStopsWaitingOnceTheTaskIsComplete) {
  const auto task = Task(enumTaskStatus::Complete, 101, kBoar, 3, 3);
  PlayerAction::state_task()._setTask(task, false);
  TaskNet::id2Server(task->dynamicId);
  ASSERT_NE(TaskNet::id2Server(), 0);
  PlayerAction::Start_task();
  PlayerAction::Update(false, true);
  EXPECT_EQ(TaskNet::id2Server(), 0);
  PlayerAction::Reset(true);
}

// A choice asked on the way stops the walk and the automatic run with it: the player answers where he stands.
TEST_F(TaskActions, AChoiceAskedOnTheWayStopsTheWalkAndTheRun) {
  const auto task = Task(enumTaskStatus::HasGet, 1201, 9301, 9302);
  task->config->subnpc = kBram;
  const Ref<Actor> self = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, self->GetPosition() + Vec3{12, 0, 12},
                                            enumCallModule::None));
  PlayerAction::Start_task();
  RunFrames(3);
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(self)) << "on his way";
  ASSERT_TRUE(task->needConds[0]->logic->TryChange(kBram, *task->needConds[0]));
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(self));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind | PlayerAction::enum_task)) << "the run is over";
  UIMgr::Inst().CloseAll();
  PlayerAction::Reset(true);
}

// Inside a dungeon, a task whose target lies on another map leads nowhere; tapped in the tracker it says to finish
// the dungeon first and lets go of the selection. A target on the dungeon's own map is led to as ever.
TEST_F(TaskActions, InsideADungeonATargetElsewhereSaysToFinishItFirst) {
  constexpr int kBarrow = 7200101;
  SceneMgr& scene = SceneMgr::Inst();
  const int town = scene.m_sceneID;
  const Row<MapMapConfig> townRow = scene.mapConfig;
  scene.m_sceneID = kBarrow;
  scene.mapConfig = ConfigMgr::GetMapMapCfg(kBarrow);
  ASSERT_TRUE(scene.IsDuplicate());
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped in the tracker" : "run by itself");
    const auto task = Task(enumTaskStatus::HasGet, 101, kBoar, 3);
    MainTrackerMgr::selectId(task->dynamicId);
    MainTrackerMgr::selectType = tapped ? 1 : 0;
    Track(task);
    EXPECT_EQ(Route().type, enumMapFindCrossType::None);
    EXPECT_EQ(player.Alert(), tapped ? "Finish the dungeon first." : "");
    EXPECT_NE(MainTrackerMgr::selectId(), task->dynamicId) << "the selection is let go";
    UIMgr::Inst().ExitAllAlert();
    player.Settle();
  }
  // What an item is sought by, its tip or its source: above level ten the dungeon comes first as well; up to it the
  // player is shown where to find the item at once.
  constexpr int kFlux = 181501006;  // sold by the smith
  const int inBag = BagMgr::Inst().GetBagItemCount(BagRows::kHealing, ItemBindType::All);
  struct Kind {
    const char* what;
    int type, item, target;
  };
  PlayerProperty& me = *GameData::playerProperty();
  const uint32_t level = me.level();
  for (const Kind& kind :
       {Kind{"an item held", 301, BagRows::kHealing, inBag + 1}, Kind{"an item from its source", 302, kFlux, 3},
        Kind{"an item dropped or else bought", 305, kFlux, 3},
        Kind{"an item handed in", 502, BagRows::kHealing, inBag + 1}}) {
    for (const int at : {10, 11}) {
      SCOPED_TRACE(std::string(kind.what) + " at level " + std::to_string(at));
      if (const Ref<AlertMsgUi> message = UIMgr::Inst().GetWin<AlertMsgUi>(WinID::Msg)) message->Hide();
      player.Settle();
      me.SetAttr(PlayerAttr::P_LEVEL, at);
      const auto task = Task(enumTaskStatus::HasGet, kind.type, kind.item, kind.target);
      MainTrackerMgr::selectId(task->dynamicId);
      MainTrackerMgr::selectType = 1;
      TaskNet::noTips = false;
      Track(task);
      player.Settle();
      const bool shown =
          Route().type == enumMapFindCrossType::NPC || player.Sees(ConfigMgr::GetItemItemCfg(kind.item)->name);
      EXPECT_EQ(shown, at == 10);
      EXPECT_EQ(player.Alert(), at == 10 ? "" : "Finish the dungeon first.");
      UIMgr::Inst().CloseAll();
      UIMgr::Inst().ExitAllAlert();
      PlayerAction::Reset(true);
      player.Settle();
    }
  }
  me.SetAttr(PlayerAttr::P_LEVEL, level);
  scene.m_sceneID = town;
  scene.mapConfig = townRow;
}

// An item still to be held shows its tip, once for a tap, and ends the task run: the player has to fetch it himself.
TEST_F(TaskActions, AnItemStillToBeHeldShowsItsTipAndEndsTheRun) {
  const int inBag = BagMgr::Inst().GetBagItemCount(BagRows::kHealing, ItemBindType::All);
  const auto task = Task(enumTaskStatus::HasGet, 301, BagRows::kHealing, inBag + 1);
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::Start_task();
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
  TaskNet::noTips = false;
  Track(task);
  player.Settle();
  EXPECT_TRUE(player.Sees(ConfigMgr::GetItemItemCfg(BagRows::kHealing)->name));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));
  EXPECT_TRUE(TaskNet::noTips);
}

// A step of the guide that names an NPC walks to him first, and only beside him leaves the way to the guide.
TEST_F(TaskActions, AGuideStepWalksToItsNpcFirst) {
  const Ref<Player> hero = GameData::player();
  const Vec3 square = hero->GetPosition();
  const Ref<NPC> rowan = ActorMgr::Inst().GetNPCbyId(kRowan);
  ASSERT_TRUE(rowan);
  for (const bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "beside him" : "far from him");
    hero->SetPosition(beside ? rowan->GetPosition() : Vec3(30, square.y, 41));
    PlayerAction::Reset(true);
    const auto task = Task(enumTaskStatus::HasGet, 10001, 0, 1);
    task->needConds[0]->param2_4 = kRowan;
    Track(task);
    EXPECT_EQ(Route().type, beside ? enumMapFindCrossType::None : enumMapFindCrossType::MapPoint);
  }
  hero->SetPosition(square);
  PlayerAction::Reset(true);
}

// The word for a task's state: the list names every state, the tracker leaves out those that need none and asks a
// team task's player for a team.
TEST_F(TaskActions, TheListNamesEachStateAndTheTrackerOnlyWhatNeedsSaying) {
  using S = enumTaskStatus;
  const auto alone = Task(S::HasGet, 101, kBoar, 3);
  const auto team = Task(S::HasGet, 101, kBoar, 3);
  team->config->tjteam = true;
  const struct {
    S status;
    bool tracker;
    Ptr<TaskItemData> task;
    const char* said;
  } cases[] = {
      {S::CanGet, false, nullptr, "On offer"},
      {S::CanGet, true, alone, ""},
      {S::HasGet, false, nullptr, "Under way"},
      {S::HasGet, true, alone, ""},
      {S::HasGet, true, team, "Join a team"},
      {S::Complete, true, alone, "Done"},
      {S::Submit, false, nullptr, "Handed in"},
      {S::Submit, true, alone, ""},
      {S::Fail, true, alone, "Failed"},
      {S::Abandon, false, nullptr, "Given up"},
      {S::Abandon, true, alone, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TaskTypeInfo::getStatus(c.status, c.tracker, c.task), c.said)
        << static_cast<int>(c.status) << (c.tracker ? " in the tracker" : " in the list");
  }
}

// Handing in a finished task closes the NPC's window: a bounty goes to its board, a task handed in on the panel to the
// task window, and the request leaves only from there or for the other kinds.
TEST_F(TaskActions, HandingInSendsTheRequestOrOpensTheWindowWhereItIsDone) {
  struct Case {
    const char* what;
    enumTaskStatus status;
    int category;  // 0 for a task of the quest file
    int subtype;
    bool fromTaskWindow;
    bool handled;
    bool sent;
    WinID opens;
  };
  const Case cases[] = {
      {"still running", enumTaskStatus::HasGet, 0, 3, false, false, false, WinID::NPC},
      {"a bounty", enumTaskStatus::Complete, 102, 3, true, true, false, WinID::TaskUI_102},
      {"handed in on the panel", enumTaskStatus::Complete, 0, 2, false, true, false, WinID::Task},
      {"from the task window", enumTaskStatus::Complete, 0, 2, true, true, true, WinID::NPC},
      {"at an NPC", enumTaskStatus::Complete, 0, 3, false, true, true, WinID::NPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(c.status, 101, kBoar, 3, 3);
    task->config->subtype = c.subtype;
    if (c.category != 0) {
      auto row = New<TaskdynamicTaskConfig>();
      row->taskType = c.category;
      task->dynamic = Row<TaskdynamicTaskConfig>(row);
    }
    if (c.handled) {
      // The hand-in comes from the submit NPC's lines.
      auto line = New<TaskMsg>();
      line->id = kBram;
      line->msg = "Well done.";
      task->config->subnpc = kBram;
      task->config->m_subMsg.Add(line);
      for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
        if (npc->GetProperty()->configId == kBram) NpcLogic::Inst()._actor = npc;
      }
      NpcLogic::Inst().OnAction(task, kBram);
      player.Settle();
      ASSERT_TRUE(player.Shows(WinID::NPC));
    } else {
      NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::none, false);
    }
    EXPECT_EQ(task->TrySubmit(2, false, c.fromTaskWindow), c.handled);
    player.Settle();
    EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>() > 0, c.sent);
    if (c.opens != WinID::NPC) EXPECT_TRUE(player.Shows(c.opens));
    EXPECT_FALSE(player.Shows(WinID::NPC)) << "the NPC's window closes on a hand-in";
    if (c.opens != WinID::NPC) {
      player.Close(c.opens);
      EXPECT_FALSE(player.Shows(WinID::NPC)) << "nor comes back from under the window it opened";
    }
    UIMgr::Inst().CloseAll();
    player.Settle();
  }
}

// With no grid left in the bag, a hand-in whose own rewards would need one stops with the bag's message; quest items
// and another profession's items need none.
TEST_F(TaskActions, AFullBagStopsAHandInWhoseRewardsNeedAGrid) {
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  player.Settle();
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  server.Mute<CGSubmitMissionReq>();
  const int ownProfession = static_cast<int>(GameData::playerProperty()->prof());
  struct Case {
    const char* what;
    int type, item, profession;
    bool optional;
    bool handedIn;
  };
  const Case cases[] = {
      {"ore", TaskTypeInfo::Task_item, BagRows::kIronOre, 0, false, false},
      {"ore to choose", TaskTypeInfo::Task_item, BagRows::kIronOre, 0, true, false},
      {"a quest item", TaskTypeInfo::Task_item, BagRows::kPelt, 0, false, true},
      {"ore of the own profession", TaskTypeInfo::Task_profItem, BagRows::kIronOre, ownProfession, false, false},
      {"ore of another profession", TaskTypeInfo::Task_profItem, BagRows::kIronOre, ownProfession + 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(enumTaskStatus::Complete, 101, kBoar, 3, 3);
    auto reward = MakeCondition(c.type, c.item, 999);  // more than the stacks in the bag can take
    reward->param3_5 = c.profession;
    (c.optional ? task->config->m_subOptional : task->config->m_sub).Add(reward);
    EXPECT_EQ(task->TrySubmit(0, true, false), c.handedIn);
    EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), c.handedIn ? 1 : 0);
    EXPECT_EQ(player.Alert(), c.handedIn ? "" : "Your bag is full.");
    RunSeconds(5);  // the message fades
    server.ForgetRequests();
  }
}

// The place a task's row names beside it: where it is offered, where its row's own tracker step or its next
// condition leads while it runs, and where it is handed in once done.
TEST_F(TaskActions, ATasksPlaceFollowsItsStateFromOfferToHandIn) {
  constexpr int kFinn = 140100006;  // in the vale
  constexpr int kMillFarm = 240100003;
  using S = enumTaskStatus;
  enum Step { None, Farm, Finn };
  const struct {
    const char* what;
    S status;
    Step tracker;  // the row's own tracker step
    bool open;     // the condition, at the farm, is still to do
    const char* place;
  } cases[] = {
      {"offered: the giver's", S::CanGet, None, true, "Kelmford"},
      {"running: the next condition's", S::HasGet, None, true, "Kelmford"},
      {"running: the row's step first", S::HasGet, Finn, true, "Boarwood Vale"},
      {"running, nothing left: the receiver's", S::HasGet, None, false, "Boarwood Vale"},
      {"done: the receiver's", S::Complete, Farm, false, "Boarwood Vale"},
      {"handed in", S::Submit, None, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(c.status, 801, kMillFarm, 1, c.open ? 0 : 1);
    task->config->recenpc = kRowan;
    task->config->subnpc = kFinn;
    if (c.tracker == Finn) task->config->m_tracker = MakeCondition(201, kFinn, 1);
    if (c.tracker == Farm) task->config->m_tracker = MakeCondition(801, kMillFarm, 1);
    EXPECT_EQ(TaskTypeInfo::getMapName(*task), c.place);
  }
}

// A task that leads to another, by its row or by a choice, counts against a full bag the items that the next task
// gives at its taking.
TEST_F(TaskActions, AFullBagStopsAHandInWhoseNextTaskGivesAnItem) {
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  player.Settle();
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  server.Mute<CGSubmitMissionReq>();
  TaskDataConfig next;
  next.id = 939102;
  ConfigMgr::Inst()
      .Task.Put(std::move(next))
      ->m_receAdd.Add(MakeCondition(TaskTypeInfo::Task_item, BagRows::kIronOre, 999));
  ConfigMgr::Inst().ChoiceChoice.Put({.id = 9392, .desc = "Take the ore", .nexttask = 939102});
  TaskDataConfig fork;
  fork.id = 939101;
  ConfigMgr::Inst().Task.Put(std::move(fork))->m_cond.Add(MakeCondition(1201, 9392, 1));
  TaskDataConfig chained;
  chained.id = 939103;
  chained.nexttask = 939102;
  ConfigMgr::Inst().Task.Put(std::move(chained));
  for (const int task : {939101, 939103}) {
    SCOPED_TRACE(task);
    TaskNet::TrySubmit(task, 0);
    EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0);
    EXPECT_EQ(player.Alert(), "Your bag is full.");
    RunSeconds(5);  // the message fades
  }
}

// A complete bounty is handed in on the board: handing it in elsewhere opens the board and ends the automatic run,
// and the player walks on where he was going.
TEST_F(TaskActions, ABountysHandInOpensTheBoardAndEndsTheRunButNotTheWalk) {
  const auto task = Task(enumTaskStatus::Complete, 101, kBoar, 3, 3);
  task->config->type = 102;
  server.Mute<CGSubmitMissionReq>();
  server.Mute<CGGetBountyMissionInfoReq>();
  const Ref<Actor> self = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, self->GetPosition() + Vec3{12, 0, 12},
                                            enumCallModule::None));
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::Start_task();
  RunFrames(3);
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(self)) << "on his way";
  EXPECT_TRUE(task->TrySubmit(0, false, false));
  EXPECT_TRUE(player.Shows(WinID::TaskUI_102));
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "handed in on the board";
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind | PlayerAction::enum_task)) << "the run is over";
  EXPECT_TRUE(ActorMoveMgr::Inst().GetMove(self)) << "the walk goes on";
  UIMgr::Inst().CloseAll();
  PlayerAction::Reset(true);
}

// A hand-in refused for a full bag ends the automatic run; the route the run was on ends with it only when the run
// followed that task.
TEST_F(TaskActions, AHandInRefusedForAFullBagEndsTheRunAndTheRouteOfItsTask) {
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  player.Settle();
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  server.Mute<CGSubmitMissionReq>();
  const auto task = Task(enumTaskStatus::Complete, 101, kBoar, 3, 3);
  task->config->m_sub.Add(MakeCondition(TaskTypeInfo::Task_item, BagRows::kIronOre, 999));
  ConfigMgr::Inst().Task.Put(*task->config);
  for (const bool runsIt : {false, true}) {
    SCOPED_TRACE(runsIt);
    const auto other = Task(enumTaskStatus::HasGet, 101, kBoar, 3);
    other->dynamicId = other->config->id = 920002;
    PlayerAction::SetAutoTask(runsIt ? task : other, false);
    PlayerAction::Start_task();
    PlayerAction::Start_mapfind();
    TaskNet::TrySubmit(task->dynamicId, 0);
    EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));
    EXPECT_EQ(MainTrackerMgr::selectId(), 0) << "the tracker marks no task as the one run";
    EXPECT_EQ(PlayerAction::Has(PlayerAction::enum_mapfind), !runsIt);
    EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0);
    EXPECT_EQ(player.Alert(), "Your bag is full.");
    RunSeconds(5);  // the message fades
    PlayerAction::Reset(true);
  }
}

// A guild fund among a task's rewards is told in the system channel when the task is handed in.
TEST_F(TaskActions, AGuildFundRewardIsToldInTheSystemChannelOnTheHandIn) {
  ChatMgr& chat = ChatMgr::Inst();
  const int before = chat.SystemLibrary()->GetItemCount();
  const auto task = Task(enumTaskStatus::Complete, 101, kBoar, 3, 3);
  task->onSubmit();
  EXPECT_EQ(chat.SystemLibrary()->GetItemCount(), before) << "no fund among the rewards";
  task->config->m_sub.Add(MakeCondition(TaskTypeInfo::Task_value, 132, 50));
  task->onSubmit();
  ASSERT_EQ(chat.SystemLibrary()->GetItemCount(), before + 1);
  EXPECT_THAT(chat.SystemLibrary()->GetItemAtIndex(before)->text, testing::HasSubstr("Gained 50"));
}

}  // namespace
}  // namespace kelm
