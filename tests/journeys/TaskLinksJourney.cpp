// The links of tasks as a player meets them: Marta's function buttons, an item's source, a chance encounter, and the
// path of Boarwood Barrow in the tracker.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Map.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/ChoiceData.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "features/tasks/kinds/TaskType.h"
#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "protocol/Missions.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMarta = 140100002;
constexpr int kBram = 140100003;
constexpr int kFlux = 181501006;
constexpr int kWolfMeadow = 240100007;
constexpr int kFollowTheTracks = 940040;  // the first task of the encounter's chapter

// A task record as the server pushes it when the task is accepted.
GCReceiveMissionNotify Received(uint32_t dynamicId, uint32_t missionId, std::initializer_list<CItemInfo> conditions) {
  CMissionTrack track;
  track.set_missionId(missionId);
  track.set_dynamicid(dynamicId);
  track.set_status(2);
  for (const CItemInfo& condition : conditions) track.itemInfo().Add(condition);
  GCReceiveMissionNotify notice;
  notice.receiveList().Add(track);
  return notice;
}

CItemInfo Condition(uint32_t type, uint64_t id, uint32_t target, uint32_t param1 = 0) {
  CItemInfo condition;
  condition.set_type(type);
  condition.set_id(id);
  condition.set_finValue(target);
  condition.set_parma1(param1);
  return condition;
}

JOURNEY(InWorld, TaskChoiceAndActionButton) {
  // Marta's choice: her dialogue asks, and the choice tapped is sent.
  server.Push(Received(940010, 940010, {Condition(1201, 940200001, 940200002)}));
  player.Settle();
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  marta->Selected(true);
  // The window asks at once, or lists the task among her links first.
  Await("Marta's window", [&] { return player.Shows(WinID::NPC) && player.Sees("Honey or Coin"); });
  if (!player.Sees("Keep the honey for the winter")) {
    for (const auto& text : player.Texts(WinID::NPC)) {
      if (text.ends_with("Honey or Coin") && player.CanTap(text)) player.Tap(text);
    }
  }
  Await("Marta's question", [&] { return player.Sees("Keep the honey for the winter"); });
  player.Shot("task-links/choice");
  const Ptr<ChoiceData> question = TaskMgr::Inst().dynamic.choice;
  ASSERT_TRUE(question);
  player.Tap("Keep the honey for the winter");
  // A second choice in the same moment (the automatic run's, say) is not taken.
  EXPECT_FALSE(UInpcQuestionMgr::clickTaskSelect(question->choices[0]));
  const auto chosen = server.Expect<CGMissionSelReq>();
  EXPECT_EQ(chosen.dynamicid(), 940010u);
  EXPECT_EQ(chosen.sel_id(), 940200002);

  // Mending the fence anywhere: a tap on the tracker offers the button, and completing it reports the action.
  server.Push(Received(940020, 940020, {Condition(1001, 940300001, 1, 0)}));
  player.Settle();
  server.ForgetRequests();
  const auto task = TaskMgr::Inst().GetTask(940020);
  ASSERT_TRUE(task);
  task->needConds[0]->logic->Dotracker(*task->needConds[0]);
  Await("the button", [&] { return bool(player.Find("Prompt")); });
  player.Shot("task-links/action-button");
  player.Tap("Prompt");
  RunSeconds(3);
  const auto report = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(report.dynamicid(), 940020u);
  EXPECT_EQ(report.npcId(), 940300001u);
  EXPECT_EQ(report.type(), 1001u);
}

JOURNEY(InWorld, TaskLinks) {
  // Marta offers her errands and directions in their order; the first sends the player to the vale.
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  marta->Selected(true);
  Await("Marta's window", [&] { return player.Shows(WinID::NPC) && player.Sees("Go to Boarwood Vale"); });
  const auto texts = player.Texts(WinID::NPC);
  const auto at = [&](std::string_view text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
  EXPECT_LT(at("Go to Boarwood Vale"), at("Where are the wild boars?"));
  EXPECT_LT(at("Where are the wild boars?"), at("Show me the map"));
  player.Shot("task-links/marta");
  player.Tap("Go to Boarwood Vale");
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "a route closes the dialogue";
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002);
  PlayerAction::Reset(true);

  // The source of an item leads to the smith who sells it.
  BagMgr::Inst().OtherSystemAddItem(949600001, kFlux, 1, false);
  const auto operations = New<ItemOpParam>();
  operations->isUseDefualt = true;
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, kZero, {40, 40, 0}, ETipsShowAlign::Auto,
                           BagMgr::Inst().GetBagItemFromGID(949600001), operations);
  player.Tap("More").Tap("Sources").Tap("Sold by the smith of Kelmford");
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBram);
  PlayerAction::Reset(true);
  TipsMgr::Inst().Close();

  // Entering Wolf Meadow begins its encounter: the client reports the area, the sign arrives and flies to its button.
  ConfigMgr::Inst().Task.LoadAllComplete();
  TaskEncounter::Inst().init();
  server.ForgetRequests();
  PlayerAction::action(enumPlayerAction::areain, kWolfMeadow);
  const auto report = server.Expect<CGOperateLimitActionReq>();
  EXPECT_EQ(report.action_type(), 1);
  EXPECT_EQ(report.action_val(), static_cast<uint32_t>(kWolfMeadow));
  player.Settle();
  RunSeconds(3);
  player.Shot("task-links/encounter-arrives");
  const auto button = [] { return EncounterTaskBtnControl::script->m_btnUIItem->GetNode(); };
  // It shows for 2 s and flies for 1 s, in steps that the timers take one a tick: some forty seconds here.
  for (int waited = 0; waited < 60 && !button()->IsActiveInHierarchy(); ++waited) RunSeconds(1);
  ASSERT_TRUE(button()->IsActiveInHierarchy());
  player.Shot("task-links/encounter-button");
  player.Tap("EncounterButton");
  ASSERT_TRUE(player.Shows(WinID::EncounterTask));
  EXPECT_TRUE(player.Sees("Tracks in the Meadow"));
  player.Shot("task-links/encounter-window");
  player.Tap("Accept");
  EXPECT_EQ(server.Expect<Adventure_AcceptReq>().type(), 1);
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::EncounterTask));
  EXPECT_FALSE(button()->IsActiveInHierarchy()) << "the sandbox took it up";
  Await("the encounter's task", [] { return TaskMgr::Inst().GetTask(kFollowTheTracks) != nullptr; });
  EXPECT_TRUE(player.Sees("Follow the Tracks")) << "the chapter's first task reaches the tracker";
}

// Boarwood Barrow's path: the step leads the tracker, above the story's task; chosen there, it runs by itself while
// the player stands idle; the next step takes its place; once out of the barrow the row is gone.
class BarrowPath : public LoggingIn {
 protected:
  static constexpr int kField = 100002;
  static constexpr int kBarrowMap = 7200101;
  static constexpr int kRat = 7200501;
  static constexpr int kKing = 7200502;
  static constexpr int kMouth = 940400001;
  static constexpr int kThrone = 940400002;
  static constexpr uint32_t kKillBoars = 910003;

  BarrowPath() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(98);
    Role().info.set_posZ(74);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    SandboxTasks::Of(server).roles[Role().info.playerId()].Accept(server, kKillBoars);
    EnterWorld();
    Await("the task list", [] { return TaskMgr::reqStatus == 2; });
  }

  static Ptr<MainTrackerData> FirstRow() {
    const auto& rows = MainTrackerMgr::Inst().resData;
    return rows.IsEmpty() ? nullptr : rows[0];
  }
  static int MapId() { return SceneMgr::Inst().mapConfig ? SceneMgr::Inst().mapConfig->mapId : 0; }
  Ref<MainTaskItemInfo> Entry(int id) {
    const Ref<Node> list = player.Find("Tracker/m_ContentTask");
    if (!list) return {};
    for (const Ref<BaseItem>& cell : list->GetComponent<ListItemContainer>()->GetAllShow()) {
      if (const auto entry = As<MainTaskItemInfo>(cell); entry && entry->getID() == id) return entry;
    }
    return {};
  }
  // The player's blows, as the server counts them: every monster of the wave falls.
  void ClearWave() {
    SandboxInstances& instances = SandboxInstances::Of(server);
    Await("a wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
    for (const uint64_t id : List<uint64_t>(instances.run->alive)) {
      world.SetHealth(world.Find(id), 0);
      instances.Killed(server, id);
    }
    player.Settle();
  }
  // Whether the player is on his way to a rat, or already at it.
  static bool GoesForARat() {
    const MapFindCross& route = MapFindCross::Inst();
    return route.type == enumMapFindCrossType::MonsterTask && route.targetId == kRat;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
};

JOURNEY(BarrowPath, TaskDungeonStepLeadsTheTrackerAndRunsByItself) {
  ASSERT_TRUE(MapFindCross::Inst().StartMap(kField, {98, 0, 82}, enumCallModule::None, MapFindCross::kWalk, 0));
  Await("the gate's question", [&] { return player.Alert() == "Enter Boarwood Barrow alone?"; });
  player.Tap("OK");
  Await("the barrow", [] { return MapId() == kBarrowMap && IsInWorld(); });

  // 1. The step's row comes first: the dungeon's name, the step's name and its count; the story's task below it.
  Await("the step's row", [] { return FirstRow() && FirstRow()->id == kMouth; });
  EXPECT_EQ(FirstRow()->typeTitle, "Boarwood Barrow");
  EXPECT_EQ(FirstRow()->name, "Clear the barrow's mouth");
  EXPECT_THAT(FirstRow()->trackerState, testing::ElementsAre("0/3"));
  ASSERT_EQ(MainTrackerMgr::Inst().resData.Count(), 2);
  EXPECT_EQ(MainTrackerMgr::Inst().resData[1]->id, kKillBoars);
  Await("the row on the screen", [&] { return static_cast<bool>(Entry(kMouth)); });
  EXPECT_TRUE(player.Sees("Clear the barrow's mouth"));
  player.Shot("task-links/barrow-step");

  // 2. Chosen in the tracker, the step sends the player for the rats, and again by itself once he stands idle.
  Await("the rats", [&] { return ActorMgr::Inst().GetMonsterbyId(kRat) != nullptr; });
  player.Tap(Entry(kMouth)->GetNode());
  EXPECT_EQ(MainTrackerMgr::selectId(), kMouth);
  EXPECT_TRUE(GoesForARat());
  MapFindCross::Inst().reset();
  PlayerAction::Stop_mapfind(true, false);
  ASSERT_FALSE(GoesForARat());
  RunSeconds(1);
  EXPECT_TRUE(GoesForARat()) << "the barrow runs its step by itself while it is chosen";

  // 3. The rats fall: the king's step takes the row's place; the tracker's refresh leaves nothing chosen, and a tap
  //    sends the player for the king.
  ClearWave();
  Await("the king's step", [] { return FirstRow() && FirstRow()->id == kThrone; });
  EXPECT_EQ(FirstRow()->name, "Bring down the Barrow King");
  EXPECT_THAT(FirstRow()->trackerState, testing::ElementsAre("0/1"));
  Await("the king", [&] { return ActorMgr::Inst().GetMonsterbyId(kKing) != nullptr; });
  Await("the row on the screen", [&] { return static_cast<bool>(Entry(kThrone)); });
  player.Tap(Entry(kThrone)->GetNode());
  EXPECT_EQ(MainTrackerMgr::selectId(), kThrone);
  EXPECT_EQ(MapFindCross::Inst().targetId, kKing);

  // 4. The king falls: the step's conditions are met, and its one line says so, without a count.
  ClearWave();
  Await("the step met",
        [] { return FirstRow() && FirstRow()->trackerState.Count() == 1 && FirstRow()->trackerState[0].empty(); });
  EXPECT_EQ(FirstRow()->id, kThrone);
  player.Shot("task-links/barrow-done");

  // 5. Out of the barrow, the row is gone and the story's task leads again.
  InstanceMgr::Inst().RequestInstanceLeave();
  Await("the vale", [] { return MapId() == kField && IsInWorld(); });
  Await("the story's task first", [] { return FirstRow() && FirstRow()->id == kKillBoars; });
  EXPECT_EQ(MainTrackDuplicate::Inst().id, 0);
  EXPECT_EQ(MainTrackerMgr::Inst().resData.Count(), 1);
}

}  // namespace
}  // namespace kelm
