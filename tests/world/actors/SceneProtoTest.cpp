#include <map>
#include <sstream>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "combat/AttackLib.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Area.h"
#include "config/tables/Equip.h"
#include "config/tables/Fame.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Role.h"
#include "config/tables/Share.h"
#include "config/tables/Skill.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "features/instances/InstanceMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/settings/SettingData.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "hud/RedpointMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/sdk/Channel.h"
#include "login/sharing/ShareMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/GuildWar.h"
#include "protocol/Instances.h"
#include "protocol/Login.h"
#include "protocol/Missions.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxFashion.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/WinID.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/FameData.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/actors/movement/MoveTargetEffect.h"
#include "world/actors/sync/SceneProto.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/layerCullDistances.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using enum PlayerAttr;
using enumSceneSpriteType::MONSTER;
using enumSceneSpriteType::REMOTEPLAYER;
using enumSceneSpriteType::SUMMON;
using testing::Each;
using testing::HasSubstr;

constexpr int kField = 100002;
constexpr int kBoar = 150100001;
constexpr int kMarketSquare = 240100001;
constexpr int kHuntersCamp = 240100005;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr Vec3 kOpenGround{56, 0, 52};

template <class Entry>
Entry& AddAt(List<Entry>& entries, Vec3 place) {
  Entry& entry = entries.Emplace();
  entry.set_posX(place.x);
  entry.set_posY(place.y);
  entry.set_posZ(place.z);
  return entry;
}

CreaturesCreateData::Player& AddPlayer(CreaturesCreateData& batch, uint64_t id, Vec3 place = kOpenGround) {
  auto& entry = AddAt(batch.players(), place);
  entry.set_playerId(id);
  entry.set_prof(1);
  entry.set_gender(1);
  entry.set_mspeed(4);
  return entry;
}

void AddMonster(CreaturesCreateData& batch, uint64_t id, int row, Vec3 place = kOpenGround) {
  auto& entry = AddAt(batch.monsters(), place);
  entry.set_monsterCid(id);
  entry.set_monsterConfigId(row);
}

ActorMove Move(uint64_t id, Vec3 from, const List<Vec3>& path = {}) {
  ActorMove move;
  move.set_cid(id);
  move.set_currentPos(ToMessage(from));
  for (const Vec3& point : path) move.path().Add(ToMessage(point));
  return move;
}

Ref<Actor> Find(uint64_t id) { return ActorMgr::Inst().FindActor(id, true); }

int Present(enumSceneSpriteType kind) { return ActorMgr::Inst().GetCount(kind); }

float GroundDistance(const Ref<Actor>& actor, Vec3 point) { return Length(Flat(actor->GetPosition() - point)); }

class LivingWorld : public InWorld {
 protected:
  void Create(const CreaturesCreateData& batch) {
    server.Push(batch);
    server.Settle();
  }
  void Push(const ActorMove& move) { server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_MOVE, move); }
  void EmptyTheMap() {
    world.Clear();
    server.Settle();
  }
  // Bodies and plates wait their turn in the load queue.
  void AwaitFigures(enumSceneSpriteType kind) {
    const auto isBare = [](const Ref<Actor>& actor) {
      return !actor->GetAnimator() || !actor->GetTopInfo()->loadGameObject();
    };
    Await("the figures", [&] { return !ActorMgr::Inst().GetActorList(kind).Exists(isBare); });
  }
  void AwaitField() {
    Await("the field", [] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld() && Present(MONSTER) > 0; });
    server.Settle();
  }
  // Waits until the task run walks the player to the task's NPC, then ends the run and lets the task go.
  void AwaitTheTaskRunsWalkAndEndIt(const Ptr<TaskItemData>& task, int npc) {
    const Ref<Player> hero = GameData::player();
    Await("the task's walk", [&] {
      const MapFindCross& route = MapFindCross::Inst();
      return route.type == enumMapFindCrossType::NPC && route.targetId == npc &&
             PlayerAction::Has(PlayerAction::enum_mapfind) && hero->IsMove();
    });
    PlayerAction::Reset(true);
    TaskMgr::Inst().m_getcan.Remove(task, false);
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  PlayerProperty& me = *GameData::playerProperty();
};

TEST_F(LivingWorld, TheMapsAreFilledAndTheTeleporterLeadsFromOneToTheOther) {
  server.Settle();
  EXPECT_EQ(me.name, kRoleName);
  EXPECT_EQ(me.createTime, Role().info.createTime());
  EXPECT_EQ(GameData::Inst().CreatedDays(), 1) << "a role made today is in its first day";
  EXPECT_EQ(Present(enumSceneSpriteType::NPC), world.All(SandboxCreature::Kind::Npc).Count());
  EXPECT_EQ(Present(REMOTEPLAYER), 3 + SandboxPeople::Of(server).InTown().Count())
      << "the walkers, and the people who stand in the town";
  const auto walker = world.All(SandboxCreature::Kind::Player).First();
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(walker->id), walker->home) > 3; }));
  AwaitFigures(enumSceneSpriteType::NPC);
  AwaitFigures(REMOTEPLAYER);
  player.Shot("world-town");

  ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
  AwaitField();
  EXPECT_EQ(Present(MONSTER), 15) << "twelve beasts, and the field's three bosses in their lairs";
  EXPECT_EQ(Present(enumSceneSpriteType::NPC), 1);
  EXPECT_EQ(Present(REMOTEPLAYER), 0);
  EXPECT_LT(GroundDistance(GameData::player(), {37, 0, 60}), 1);
  AwaitFigures(enumSceneSpriteType::NPC);
  AwaitFigures(MONSTER);
  player.Shot("world-field");
}

// A walk to a task's monster ends beside it, and the task's run goes on from there.
TEST_F(LivingWorld, AWalkToATasksMonsterEndsBesideItAndTheTaskRunGoesOn) {
  me.SetAttr(P_LEVEL, 3);
  const Ref<Player> hero = GameData::player();
  hero->SetPosition(kOpenGround);
  CreaturesCreateData batch;
  AddMonster(batch, 6101, kBoar, kOpenGround + Vec3(6, 0, 0));
  Create(batch);
  PlayerAction::Start_task();
  ASSERT_TRUE(MapFindCross::Inst().StartMonster(kBoar, enumMapFindCrossType::MonsterTask, 0, 0));
  Await("the arrival", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  RunSeconds(1);
  EXPECT_LT(Distance(hero->GetPosition(), Find(6101)->GetPosition()), 6);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::MonsterTask);
}

// A walk to a monster in sight stops further off from a larger one.
TEST_F(LivingWorld, AWalkToALargerMonsterStopsFurtherOff) {
  const Ref<Player> hero = GameData::player();
  hero->SetPosition(kOpenGround);
  CreaturesCreateData batch;
  AddMonster(batch, 6101, kBoar, kOpenGround + Vec3(12, 0, 0));
  Create(batch);
  List<float> stops;
  for (const float scale : {1.0f, 3.0f}) {
    Find(6101)->set_scale(Vec3(scale));
    ASSERT_TRUE(MapFindCross::Inst().StartMonster(kBoar, enumMapFindCrossType::Monster, 0, 0));
    stops.Add(MapFindCross::Inst().remDis);
    PlayerAction::Reset(true);
  }
  EXPECT_GT(stops[1], stops[0]);
}

// A walk to a monster that is neither in sight nor placed on a map ends the walk before it, and the task's run takes
// over.
TEST_F(LivingWorld, AWalkToAMonsterPlacedNowhereEndsTheWalkBeforeIt) {
  constexpr int kPlacedNowhere = 150199999;
  const int here = SceneMgr::Inst().m_sceneID;
  ConfigMgr::Inst().MonsterMonster.Put({.monsterID = kPlacedNowhere, .belongToSceneID = here});
  GameData::player()->SetPosition(kOpenGround);
  MapFindCross& router = MapFindCross::Inst();
  ASSERT_TRUE(router.StartMap(here, kOpenGround + Vec3(8, 0, 0), enumCallModule::None, 0, 0));
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(router.StartMonster(kPlacedNowhere, enumMapFindCrossType::Monster, 0, 0));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
}

// A walk to a monster that leaves the view on the way ends where it stood, rather than waiting there for ever, both
// where its kind has placements about that place (the field) and where it has none (the town), and no task takes the
// walk over.
TEST_F(LivingWorld, AWalkToAMonsterThatLeavesTheViewEndsWhereItStood) {
  for (const bool placed : {false, true}) {
    SCOPED_TRACE(placed ? "placed" : "not placed");
    if (placed) {
      ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
      AwaitField();
    }
    const Ref<Player> hero = GameData::player();
    const SandboxWorld::Creature boar =
        placed ? world.All(SandboxCreature::Kind::Monster).Find([](const SandboxWorld::Creature& c) {
          return c->configId == kBoar;
        })
               : world.AddMonster(kBoar, world.PlayerPosition() + Vec3(12, 0, 0));
    ASSERT_TRUE(boar);
    server.Settle();
    const Vec3 stood = boar->position;
    ASSERT_TRUE(MapFindCross::Inst().StartMonster(kBoar, enumMapFindCrossType::Monster, 0, 0));
    ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
    RunSeconds(0.5f);
    for (const auto& other : world.All(SandboxCreature::Kind::Monster)) world.Remove(other);
    server.Settle();
    ASSERT_EQ(Present(MONSTER), 0);
    Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
    EXPECT_LT(GroundDistance(hero, stood), 6);
    RunSeconds(1);
    EXPECT_FALSE(hero->IsMove());
  }
}

// A task of the given id that the player may take from the NPC, held among those he can take.
Ptr<TaskItemData> HoldTaskToTake(int id, int npc) {
  const auto row = New<TaskDataConfig>();
  row->id = id;
  row->recenpc = npc;
  const auto task = New<TaskItemData>();
  task->config = row;
  task->dynamicId = row->id;
  task->SetId(task->dynamicId);
  task->status(enumTaskStatus::CanGet);
  TaskMgr::Inst().m_getcan.Add(task);
  return task;
}

// A walk to a monster that leaves the view while the task run holds a task hands the player back to that task: the
// walk ends and the task's own walk sets out, here to the field's NPC, rather than going on to where the kind is
// placed and holding the run there.
TEST_F(LivingWorld, AWalkToAMonsterThatLeavesTheViewHandsOverToTheTaskRun) {
  constexpr int kFieldNpc = 140100006;
  ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
  AwaitField();
  const Ptr<TaskItemData> task = HoldTaskToTake(920001, kFieldNpc);
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::Start_task();

  ASSERT_TRUE(MapFindCross::Inst().StartMonster(kBoar, enumMapFindCrossType::Monster, 0, 0));
  RunSeconds(0.5f);
  for (const auto& other : world.All(SandboxCreature::Kind::Monster)) world.Remove(other);
  server.Settle();
  ASSERT_EQ(Present(MONSTER), 0);
  Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task)) << "the run is kept";
  AwaitTheTaskRunsWalkAndEndIt(task, kFieldNpc);
}

// Where the task run holds a task that the player no longer has, a walk to a monster that leaves the view ends, and
// the run is kept for the next task rather than ended with the walk.
TEST_F(LivingWorld, AWalkToAMonsterThatLeavesTheViewKeepsARunWhoseTaskIsGone) {
  const Ptr<TaskItemData> task = HoldTaskToTake(920002, 140100006);
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::Start_task();
  TaskMgr::Inst().m_getcan.Remove(task, false);
  ASSERT_FALSE(TaskMgr::Inst().GetTask(task->dynamicId, true));

  // West of the hero, on open ground: to the east a tree's crown keeps walkers out.
  world.AddMonster(kBoar, world.PlayerPosition() + Vec3(-12, 0, 0));
  server.Settle();
  ASSERT_TRUE(MapFindCross::Inst().StartMonster(kBoar, enumMapFindCrossType::Monster, 0, 0));
  RunSeconds(0.5f);
  for (const auto& other : world.All(SandboxCreature::Kind::Monster)) world.Remove(other);
  server.Settle();
  ASSERT_EQ(Present(MONSTER), 0);
  Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
  EXPECT_FALSE(GameData::player()->IsMove());
}

// The main button's offer to talk to an NPC close by holds no automatic task run: it sets out for its task's NPC at
// once, not only when the run's pause runs out.
TEST_F(LivingWorld, AnOfferToTalkHoldsNoAutomaticTaskRun) {
  constexpr int kEdda = 140100004;
  constexpr int kMarta = 140100002;
  const Ref<Player> hero = GameData::player();
  world.AddNpc(kEdda, hero->GetPosition() + Vec3(0, 0, 1));
  server.Settle();
  ASSERT_TRUE(RunUntil([] { return ActorMgr::Inst().UpdateNPCactionMenu(); }));
  Await("the offer to talk", [] {
    const auto prompt = MainTipsMgr::Inst().mainBtnTipsParam();
    return prompt && prompt->btnType == ActorMgr::talkButtonId;
  });
  const Ptr<TaskItemData> task = HoldTaskToTake(920004, kMarta);
  PlayerAction::SetAutoTask(task, false);
  TaskAutoLogic& run = PlayerAction::state_task();
  ASSERT_TRUE(run.autoActive);
  run.updateActiveTime(30);
  PlayerAction::Start_task();
  EXPECT_TRUE(RunUntil(
      [&] {
        const MapFindCross& route = MapFindCross::Inst();
        return route.type == enumMapFindCrossType::NPC && route.targetId == kMarta && hero->IsMove();
      },
      2));
  PlayerAction::Reset(true);
  TaskMgr::Inst().m_getcan.Remove(task, false);
}

// The same for a walk to the very creature, as a tap on it starts: the walk ends, and the task run sets out.
TEST_F(LivingWorld, AWalkToACreatureThatLeavesTheViewHandsOverToTheTaskRun) {
  constexpr int kRowan = 140100001;
  constexpr int kMarta = 140100002;
  const SandboxWorld::Creature rowan =
      world.All(SandboxCreature::Kind::Npc).Find([](const SandboxWorld::Creature& c) { return c->configId == kRowan; });
  ASSERT_TRUE(rowan);
  world.CorrectPlayer(rowan->position + Vec3(0, 0, 12));
  server.Settle();
  const Ptr<TaskItemData> task = HoldTaskToTake(920003, kMarta);
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::Start_task();

  ASSERT_TRUE(MapFindCross::Inst().StartActor(rowan->id));
  RunSeconds(0.5f);
  world.Remove(rowan);
  server.Settle();
  ASSERT_FALSE(ActorMgr::Inst().GetNPCbyId(kRowan));
  Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task)) << "the run is kept";
  AwaitTheTaskRunsWalkAndEndIt(task, kMarta);
}

// A walk that reaches its NPC while a talk is held, here by a random scroll's landing beside him while a task's
// talk is open and no task is tracked, waits for the talk to close and then talks to its NPC.
TEST_F(LivingWorld, AWalkThatReachesItsNpcDuringATalkTalksOnceTheTalkIsClosed) {
  constexpr int kRowan = 140100001;
  constexpr int kMarta = 140100002;
  const SandboxWorld::Creature rowan =
      world.All(SandboxCreature::Kind::Npc).Find([](const SandboxWorld::Creature& c) { return c->configId == kRowan; });
  ASSERT_TRUE(rowan);
  world.CorrectPlayer(rowan->position + Vec3(0, 0, 12));
  server.Settle();
  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(MapFindCross::Inst().StartNpc(kRowan, MapFindCross::kWalk, 0));
  Await("the walk", [&] { return hero->IsMove(); });
  NpcLogic::Inst().execTaskWin(HoldTaskToTake(920003, kMarta));
  Await("the task's talk", [] { return UIStack::Inst().ContainUIState(WinID::NPC); });
  PlayerAction::Stop_task(false, true);
  MainTrackerMgr::selectId(0);

  TeleportMove landing;
  landing.set_type(TeleportMove::moveType::enMoveType_RandTran);
  landing.set_movedata(Move(me.id, rowan->position + Vec3(0, 0, 1)));
  server.Push(landing);
  server.Settle();
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "the walk waits for the talk";
  EXPECT_FALSE(hero->IsMove());

  UIMgr::Inst().Close(WinID::NPC);
  Await("the talk with Rowan",
        [] { return !PlayerAction::Has(PlayerAction::enum_mapfind) && UIStack::Inst().ContainUIState(WinID::NPC); });
  EXPECT_EQ(NpcLogic::Inst().configId(), kRowan);
}

// A walk to an NPC that the server interrupts by sending the player to another map goes on from there, and it
// stops short of the NPC as a walk begun in his sight does, not nearer, inside his figure.
TEST_F(LivingWorld, AWalkToAnNpcInterruptedByATransferStopsNoNearerThanOneBegunInSight) {
  constexpr int kRowan = 140100001;
  const SandboxWorld::Creature rowan =
      world.All(SandboxCreature::Kind::Npc).Find([](const SandboxWorld::Creature& c) { return c->configId == kRowan; });
  ASSERT_TRUE(rowan);
  const Ref<Player> hero = GameData::player();
  const auto walkEnd = [&](bool interrupted) {
    world.CorrectPlayer(rowan->position + Vec3(0, 0, 12));
    server.Settle();
    EXPECT_TRUE(MapFindCross::Inst().StartNpc(kRowan, MapFindCross::kWalk, 0));
    Await("the walk", [&] { return hero->IsMove(); });
    if (interrupted) {
      world.Transfer(kField, {60, 0, 52});
      AwaitField();
      EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "the walk goes on";
    }
    EXPECT_TRUE(RunUntil([] { return UIStack::Inst().ContainUIState(WinID::NPC); }, 300)) << "the talk";
    const float distance = GroundDistance(hero, ActorMgr::Inst().GetNPCbyId(kRowan)->GetPosition());
    UIMgr::Inst().Close(WinID::NPC);
    server.Settle();
    return distance;
  };
  const float inSight = walkEnd(false);
  EXPECT_GT(inSight, 1);
  EXPECT_GT(walkEnd(true), inSight - 0.1f);
}

// The newcomer's guide hands back the main screen with a walk marked as running, though there may be no way to go
// (here the last route was given up); that walk ends by itself, and a task run that waits goes on.
TEST_F(LivingWorld, AGuidesReturnToTheMainScreenWithNoWayLeavesTheTaskRunGoing) {
  constexpr int kMarta = 140100002;
  const Ptr<TaskItemData> task = HoldTaskToTake(920003, kMarta);
  PlayerAction::SetAutoTask(task, false);
  MapFindCross::Inst().reset();
  PlayerAction::Start_task();
  NewGuideManager::Instance().ShowMainUI();
  Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task)) << "the run is kept";
  AwaitTheTaskRunsWalkAndEndIt(task, kMarta);
}

// A way two maps on, from the field past the town to the refuge, goes by the wayfinders: the field's sends the player
// straight to the town's, and the walk goes on from there.
TEST_F(LivingWorld, AWayTwoMapsOnGoesByTheWayfinders) {
  constexpr int kTown = 100001;
  constexpr int kRefuge = 210107001;
  ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
  AwaitField();
  server.Expect<TransSceneReq>();  // the way to the field
  const int camp = static_cast<int>(me.campID());
  ASSERT_TRUE(SceneJsonMgr::Inst().GetTeleNPC(kField, camp));
  const Ptr<PlacedNpc> edda = SceneJsonMgr::Inst().GetTeleNPC(kTown, camp);
  ASSERT_TRUE(edda);

  ASSERT_TRUE(MapFindCross::Inst().StartMapBorn(kRefuge, MapFindCross::kWalk, 0));
  Await("the wayfinder's transfer", [&] { return server.Unexpected<TransSceneReq>() > 0; });
  const TransSceneReq request = server.Expect<TransSceneReq>();
  EXPECT_EQ(request.instanceId(), static_cast<uint32_t>(kTown));
  EXPECT_LT(Distance(SceneProto::ToVec3(request.dstPos()), sjo::asVector3(edda->data->near)), 0.01f);
  Await("the town", [] { return SceneMgr::Inst().m_sceneID == kTown && IsInWorld(); });
  RunSeconds(0.5f);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "the way goes on";
}

// A task run takes over from the automatic fight, and starts none.
TEST_F(LivingWorld, ATaskRunEndsTheAutomaticFight) {
  const Ref<Player> hero = GameData::player();
  for (const bool fighting : {true, false}) {
    hero->set_AutoFight(fighting);
    PlayerAction::Start_task();
    EXPECT_FALSE(hero->AutoFight()) << fighting;
    PlayerAction::Reset(true);
  }
}

// A walk to an NPC who is not at his place when the player gets there hands the player to the task run.
TEST_F(LivingWorld, AWalkToAnNpcWhoIsNotThereHandsOverToTheTaskRun) {
  constexpr int kRowan = 140100001;
  constexpr int kMarta = 140100002;
  const Ptr<PlacedNpc> placed = SceneJsonMgr::Inst().GetNpc(kRowan, 0);
  ASSERT_TRUE(placed);
  for (const auto& npc : world.All(SandboxCreature::Kind::Npc)) {
    if (npc->configId == kRowan) world.Remove(npc);
  }
  world.CorrectPlayer(sjo::asVector3(placed->data->pos) + Vec3(0, 0, 6));
  server.Settle();
  ASSERT_FALSE(ActorMgr::Inst().GetNPCbyId(kRowan));
  const Ptr<TaskItemData> task = HoldTaskToTake(920004, kMarta);
  PlayerAction::SetAutoTask(task, false);

  ASSERT_TRUE(MapFindCross::Inst().StartNpc(kRowan, MapFindCross::kWalk, 0));
  Await("the walk's end", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task)) << "the run takes over";
  AwaitTheTaskRunsWalkAndEndIt(task, kMarta);
}

// A run of the main quest to another map asks for the transfer at once; a run of another task walks to the gate.
TEST_F(LivingWorld, OnlyTheMainQuestsRunIsTransferredStraightToAnotherMap) {
  constexpr int kFieldNpc = 140100006;
  constexpr int kMainQuest = 1, kSideQuest = 2;
  const Ref<Player> hero = GameData::player();
  for (const int type : {kSideQuest, kMainQuest}) {
    SCOPED_TRACE(type);
    const Ptr<TaskItemData> task = HoldTaskToTake(920010 + type, kFieldNpc);
    task->config->type = type;
    MainTrackerMgr::selectId(task->dynamicId);
    PlayerAction::SetAutoTask(task, false);
    PlayerAction::Start_task();
    Await("the run", [&] { return hero->IsMove() || server.Unexpected<TransSceneReq>() > 0; });
    EXPECT_EQ(server.Unexpected<TransSceneReq>(), type == kMainQuest ? 1 : 0);
    PlayerAction::Reset(true);
    TaskMgr::Inst().m_getcan.Remove(task, false);
  }
}

// A task run that meets a prompt on the main button (a vein to mine) waits on it, held here so that the run's own
// activation does not take it up, and goes on to the task's NPC once the hold is let go.
TEST_F(LivingWorld, ATaskRunWaitsWhileThePlayerIsOfferedSomethingElseToDo) {
  constexpr int kFieldNpc = 140100006;
  ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
  AwaitField();
  const Ptr<TaskItemData> task = HoldTaskToTake(920002, kFieldNpc);
  const Ref<Player> hero = GameData::player();
  const auto walksToTheNpc = [&] {
    const MapFindCross& route = MapFindCross::Inst();
    return route.type == enumMapFindCrossType::NPC && route.targetId == kFieldNpc && hero->IsMove();
  };

  MainTipsMgr::Inst().AddButtonId(MainBtnType::Mining, 7, {}, nullptr, 0);
  PlayerAction::SetAutoTask(task, false);
  PlayerAction::setAutoAciveStatus(true, 0);
  const Vec3 stood = hero->GetPosition();
  PlayerAction::Start_task();
  RunSeconds(2);
  EXPECT_LT(Distance(hero->GetPosition(), stood), 0.01f) << "the player stays by the prompt";
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), MainBtnType::Mining);

  PlayerAction::setAutoAciveStatus(false, 0);
  Await("the task's walk", walksToTheNpc);
  PlayerAction::Reset(true);
  TaskMgr::Inst().m_getcan.Remove(task, false);
}

// A way to the guildhold asked for by one of no guild is refused with a word, and ends only the way asked for: the
// player walks on where he was going, and no transfer is offered.
TEST_F(LivingWorld, AWayToTheGuildholdWithoutAGuildIsRefusedAndTheWalkGoesOn) {
  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(kOpenGround.x, kOpenGround.y, kOpenGround.z, true);
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(kOpenGround + kForward * 10.0f, hero));
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->IsMove());
  ASSERT_EQ(GameData::playerProperty()->unionID(), 0);

  MapFindCross::Inst().StartMap(SceneMgr::kGuildMap, {10, 0, 10}, enumCallModule::None, MapFindCross::kTransit);
  EXPECT_EQ(player.Alert(), "Only members of a guild may go there.");
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_EQ(MainTipsMgr::Inst().showStatus(), 0) << "no transfer offered";
  RunFrames(2);
  EXPECT_TRUE(hero->IsMove()) << "the walk goes on";
}

// A walk to a place of gathering ends at one of its points, and stays ended.
TEST_F(LivingWorld, AWalkToAGatheringPlaceEndsThere) {
  constexpr int kMoonpetals = 260100001;
  ASSERT_TRUE(MapFindCross::Inst().StartCollect(kMoonpetals, 0));
  Await("the arrival", [] { return !PlayerAction::Has(PlayerAction::enum_mapfind); });
  RunSeconds(1);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(GameData::player()->IsMove());
}

// A walk to a creature that is not in sight is refused, and says which.
TEST_F(LivingWorld, AWalkToACreatureOutOfSightIsRefused) {
  EXPECT_FALSE(MapFindCross::Inst().StartActor(987654));
  EXPECT_TRUE(Logged("Actor 987654"));
}

// Towards a point beyond a transit area of this map, a way asked for by transit starts the transfer's count and does
// not walk; a way asked for on foot walks, and offers nothing.
TEST_F(LivingWorld, BeyondATransitAreaOnlyAWayByTransitOffersTheTransfer) {
  constexpr int kMillFarm = 240100003;
  constexpr int kButtonTransit = 570130001;
  ConfigMgr::GetAreaAreaCfg(kMillFarm)->TransitAre = 1;
  const Ptr<PlacedArea> farm = SceneJsonMgr::Inst().GetArea(kMillFarm);
  ASSERT_TRUE(farm);
  const Ref<Player> hero = GameData::player();
  const int here = SceneMgr::Inst().m_sceneID;
  for (const bool transit : {true, false}) {
    SCOPED_TRACE(transit ? "by transit" : "on foot");
    hero->SetPositionMapAuto(kOpenGround.x, kOpenGround.y, kOpenGround.z, true);
    const Vec3 gate = sjo::asVector3(farm->data->point.First());
    const Vec3 beyond = gate + Normalized(Flat(gate - kOpenGround)) * 3.0f;
    MapFindCross::Inst().StartMap(here, beyond, enumCallModule::None,
                                  transit ? MapFindCross::kTransit : MapFindCross::kWalk);
    RunFrames(2);
    const auto transfer = MainTipsMgr::Inst().mainBtnProgressParam();
    EXPECT_EQ(transfer && transfer->btnType == kButtonTransit, transit);
    EXPECT_EQ(hero->IsMove(), !transit);
    server.Settle();
    EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0) << "not before the transfer's time is up";
    if (transit) {
      Await("the transfer's time", [] { return !MainTipsMgr::Inst().mainBtnProgressParam(); });
      server.Settle();
      EXPECT_EQ(server.Expect<TransSceneReq>().dstPos().x(), beyond.x);
    }
    PlayerAction::Reset(true);
    MainTipsMgr::Inst().CloseAll();
  }
}

// A way by transit to an NPC in sight offers the transfer too when a transit area lies nearer than the NPC.
TEST_F(LivingWorld, AWayByTransitToAnNpcInSightBeyondATransitAreaOffersTheTransfer) {
  constexpr int kMillFarm = 240100003;
  constexpr int kButtonTransit = 570130001;
  constexpr int kMarta = 140100002;
  ConfigMgr::GetAreaAreaCfg(kMillFarm)->TransitAre = 1;
  const Ptr<PlacedArea> farm = SceneJsonMgr::Inst().GetArea(kMillFarm);
  ASSERT_TRUE(farm);
  const Vec3 gate = sjo::asVector3(farm->data->point.First());
  const Vec3 byTheGate = gate + Normalized(Flat(kOpenGround - gate)) * 2.0f;
  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(byTheGate.x, byTheGate.y, byTheGate.z, true);
  const auto marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  ASSERT_GT(Distance(hero->GetPosition(), marta->GetPosition()), Distance(hero->GetPosition(), gate));
  MapFindCross::Inst().StartNpc(kMarta, MapFindCross::kTransit, 0);
  RunFrames(2);
  const auto transfer = MainTipsMgr::Inst().mainBtnProgressParam();
  EXPECT_TRUE(transfer && transfer->btnType == kButtonTransit);
  EXPECT_FALSE(hero->IsMove());
  PlayerAction::Reset(true);
  MainTipsMgr::Inst().CloseAll();
}

// A walk that has reached its point on this map as the server sends the player to another ends there, and does not
// lead him back once the next map has loaded.
TEST_F(LivingWorld, AWalkAtItsEndAsTheServerSendsThePlayerAwayEndsThere) {
  const Ref<Player> hero = GameData::player();
  const Vec3 point = kOpenGround + Vec3(8, 0, 0);
  hero->SetPosition(kOpenGround);
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, point, enumCallModule::None));
  ASSERT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  ActorMoveMgr::Inst().StopMove(hero, true, true, false);
  hero->SetPosition(point);
  world.Transfer(kField, {60, 0, 52});
  server.Settle();
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  AwaitField();
  RunSeconds(1);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(hero->IsMove());
}

// A map's music plays on through a transfer to another map of the same music, here from the field to a town that
// is given the field's music, rather than starting again.
TEST_F(LivingWorld, TheMusicPlaysOnThroughATransferToAMapOfTheSameMusic) {
  const int town = SceneMgr::Inst().m_sceneID;
  ConfigMgr::GetMapMapCfg(town)->music = ConfigMgr::GetMapMapCfg(kField)->music;
  ASSERT_TRUE(SceneMgr::Inst().TrytoByTele(230100001));
  AwaitField();
  const Ref<SoundSource> music = AudioMgr::Inst().music()->auioSource();
  ASSERT_TRUE(RunUntil([&] { return music && music->IsPlaying(); }));
  RunSeconds(2);
  const float before = music->Time();
  ASSERT_GT(before, 1);
  world.Transfer(town, {60, 0, 52});
  Await("the town", [&] { return SceneMgr::Inst().m_sceneID == town && SceneMgr::Inst().IsLoadComplete(); });
  EXPECT_GE(music->Time(), before);
}

// A creature that the server tells of while the next map still loads waits unseen, and shows standing on the new
// map's ground once it has loaded.
TEST_F(LivingWorld, ACreatureToldOfDuringALoadShowsOnTheGroundOnceLoaded) {
  world.Transfer(kField, {60, 0, 52});
  Await("the load", [] { return !SceneMgr::Inst().IsLoadComplete(); });
  CreaturesCreateData batch;
  AddMonster(batch, 6101, kBoar, kOpenGround + Vec3(0, 30, 0));
  server.Push(batch);
  const Ref<Actor> early = Find(6101);
  ASSERT_TRUE(early);
  ASSERT_FALSE(SceneMgr::Inst().IsLoadComplete());
  EXPECT_FALSE(early->visible());
  AwaitField();
  ASSERT_TRUE(early);
  EXPECT_TRUE(early->visible());
  EXPECT_LT(std::abs(early->GetPosition().y - GameData::player()->GetPosition().y), 3) << "on the ground";
}

// A map that the server sends the player to while another loads follows it, and keeps what the server told of
// meanwhile.
TEST_F(LivingWorld, AMapAskedForDuringAnothersLoadKeepsWhatWasToldOfMeanwhile) {
  const int town = SceneMgr::Inst().m_sceneID;
  world.Transfer(kField, {60, 0, 52});
  Await("the load", [] { return !SceneMgr::Inst().IsLoadComplete(); });
  world.Transfer(town, {60, 0, 52});
  server.Settle();
  CreaturesCreateData batch;
  AddMonster(batch, 6101, kBoar, kOpenGround);
  server.Push(batch);
  ASSERT_TRUE(Find(6101));
  Await("the town", [&] { return SceneMgr::Inst().m_sceneID == town && SceneMgr::Inst().IsLoadComplete(); });
  EXPECT_TRUE(Find(6101));
}

// The old map's camera stops drawing as soon as the next map begins to load; once it has loaded, the new map's
// camera draws.
TEST_F(LivingWorld, TheOldMapsCameraStopsAsTheNextMapLoads) {
  const Ref<Camera> before = layerCullDistances::Current()->GetComponent<Camera>();
  ASSERT_TRUE(before && before->IsEnabled());
  world.Transfer(kField, {60, 0, 52});
  Await("the load", [] { return !SceneMgr::Inst().IsLoadComplete(); });
  EXPECT_FALSE(before && before->IsEnabled());
  AwaitField();
  EXPECT_TRUE(layerCullDistances::Current()->GetComponent<Camera>()->IsEnabled());
}

TEST_F(LivingWorld, ABatchOf300IsCreatedFourToAFrameWhileOtherRepliesWait) {
  EmptyTheMap();
  CreaturesCreateData batch;
  for (int i = 1; i <= 150; ++i) {
    AddPlayer(batch, 5000 + i);
    AddMonster(batch, 6000 + i, kBoar);
  }
  const uint32_t purse = me.GetAttr(P_GOLD);
  server.Peer()->Send(batch);
  world.SetPlayerAttribute(P_GOLD, purse + 77);
  ASSERT_TRUE(RunUntil([] { return Present(REMOTEPLAYER) > 0; }));
  EXPECT_TRUE(Find(5147) && !Find(5146));

  for (int created = 4; created <= 300; created += 4) {
    ASSERT_EQ(Present(REMOTEPLAYER), std::min(created, 150));
    ASSERT_EQ(Present(REMOTEPLAYER) + Present(MONSTER), created);
    ASSERT_EQ(me.GetAttr(P_GOLD), purse);
    RunFrames();
  }
  EXPECT_EQ(me.GetAttr(P_GOLD), purse + 77);
}

TEST_F(LivingWorld, BadEntriesAreLoggedAndTheRestOfTheBatchAppears) {
  EmptyTheMap();
  CreaturesCreateData batch;
  AddPlayer(batch, 5001).set_union_id((1ULL << 32) + 5);
  AddPlayer(batch, 5002, {kNan, 0, 0});
  AddMonster(batch, 6001, 7);
  AddMonster(batch, 6002, kBoar, {0, kInfinity, 0});
  AddMonster(batch, 6003, kBoar);
  AddAt(batch.npcs(), kOpenGround).set_npcConfigId(8);
  AddAt(batch.summons(), kOpenGround).set_summonConfigId(9);
  AddAt(batch.objects(), kOpenGround).set_objectId(10);
  batch.pets().Emplace();
  Create(batch);

  for (const char* line :
       {"creature 5002", "creature 6002", "monster of no row 7", "npc of no row 8", "summon of no row 9"})
    EXPECT_TRUE(Logged(line));
  EXPECT_EQ(Present(REMOTEPLAYER) + Present(MONSTER) + Present(enumSceneSpriteType::NPC) + Present(SUMMON), 2);
  EXPECT_EQ(Find(5001)->GetProperty()->unionID(), 5u);
}

// A creature that comes into view goes on with what it was doing: walking, steering, gathering, lying dead.
TEST_F(LivingWorld, ACreatureComesIntoViewDoingWhatItWasDoing) {
  EmptyTheMap();
  using Gathering = CollectData::Type;
  const Vec3 east = kOpenGround + Vec3(6, 0, 0);
  CreaturesCreateData batch;
  AddPlayer(batch, 5001).mutable_actormove() = Move(5001, kOpenGround, {kOpenGround, east});
  ActorRockerMove& steering = AddPlayer(batch, 5002).mutable_rockmove();
  steering.set_cid(5002);
  steering.set_moveType(ActorRockerMove::Type::Up);
  steering.set_currentPos(ToMessage(kOpenGround));
  steering.set_currentRange(kPi / 2);
  const std::pair<uint64_t, Gathering> gatherers[] = {
      {5003, Gathering::Herbs}, {5004, Gathering::Peel}, {5005, Gathering::Mine}, {5006, Gathering::Fish}};
  for (const auto& [id, kind] : gatherers) AddPlayer(batch, id).mutable_collect_data().set_collect_type(kind);
  AddPlayer(batch, 5007).set_curstate(static_cast<uint32_t>(CreatureState::State_dead));
  const Vec3 north = kOpenGround + Vec3(0, 0, 6);
  AddMonster(batch, 6001, kBoar);
  batch.monsters().Last().set_mspeed(4);
  batch.monsters().Last().mutable_actormove() = Move(6001, kOpenGround, {kOpenGround, north});
  auto& elder = AddAt(batch.npcs(), kOpenGround);
  elder.set_npcCid(7001);
  elder.set_npcConfigId(140100001);
  elder.set_mspeed(4);
  elder.mutable_actormove() = Move(7001, kOpenGround, {kOpenGround, north});
  Create(batch);
  AwaitFigures(REMOTEPLAYER);

  EXPECT_EQ(Find(5003)->GetCurrentState(), enumActorState::COLLECT);
  EXPECT_EQ(Find(5004)->GetCurrentState(), enumActorState::COLLECT);
  EXPECT_EQ(Find(5005)->GetCurrentState(), enumActorState::DIG);
  EXPECT_EQ(Find(5006)->GetCurrentState(), enumActorState::FISH);
  EXPECT_TRUE(Find(5007)->IsDead());
  EXPECT_EQ(Find(5007)->GetCurrentState(), enumActorState::DEAD);
  RunSeconds(0.5f);
  EXPECT_GT(Find(5001)->GetPosition().x, kOpenGround.x + 0.5f);
  EXPECT_GT(Find(5002)->GetPosition().x, kOpenGround.x + 0.5f);
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(5001), east) < 0.1f; }, 3));
  for (const uint64_t id : {6001, 7001})
    EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(id), north) < 0.1f; }, 5));
}

// Creatures come into view with all that the server tells of them: another player with his attributes, guild, modes,
// spouse and pet; a cart with its owner; an NPC with its health, level, pace and clan.
TEST_F(LivingWorld, CreaturesComeIntoViewWithAllThatTheServerTellsOfThem) {
  EmptyTheMap();
  CreaturesCreateData batch;
  auto& entry = AddPlayer(batch, 5001);
  entry.set_playername("Ivo Marsh");
  entry.set_prof(2);
  entry.set_gender(2);
  entry.set_level(23);
  entry.set_playerrace(3);
  entry.set_maxhp(900);
  entry.set_hp(450);
  entry.set_mspeed(5.5f);
  entry.set_union_id(77);
  entry.set_camp_id(2);
  entry.set_titleID(3100102);
  entry.set_team_id(12);
  entry.set_fightValue(4321);
  entry.set_sonOfKillingTime(60);
  entry.set_curseOfFallTime(30);
  entry.set_urgentIntellQuality(4);
  entry.set_pk_mode(2);
  entry.set_pk_killing_value(15);
  entry.set_unionname("Riverwatch");
  entry.set_union_icon(18);
  entry.set_spouseName("Lina Holt");
  entry.set_pet_cid(5002);
  Create(batch);

  const Ref<Actor> ivo = Find(5001);
  ASSERT_TRUE(ivo);
  const Ptr<RemotePlayerProperty> record = ivo->GetProperty<RemotePlayerProperty>();
  EXPECT_EQ(record->name, "Ivo Marsh");
  const std::pair<PlayerAttr, uint32_t> attributes[] = {{P_PROF, 2},
                                                        {P_LEVEL, 23},
                                                        {P_RACE, 3},
                                                        {P_MAX_HP, 900},
                                                        {P_HP, 450},
                                                        {P_GENDER, 2},
                                                        {P_MSPEED, 5500},
                                                        {P_UNION_ID, 77},
                                                        {P_CAMP_ID, 2},
                                                        {P_USE_TITLE, 3100102},
                                                        {P_TEAM_ID, 12},
                                                        {P_FIGHT_POWER, 4321},
                                                        {P_SONOFKILLING_TIME, 60},
                                                        {P_CURSE_OF_FALL, 30},
                                                        {P_ATI_URGENTINTELL_QUALITY, 4}};
  for (const auto& [key, value] : attributes) EXPECT_EQ(record->GetAttr(key), value) << static_cast<int>(key);
  EXPECT_EQ(record->pkModeId, 2u);
  EXPECT_EQ(record->pkKillingValue, 15u);
  EXPECT_EQ(record->unionID(), 77u);
  EXPECT_EQ(record->unionName, "Riverwatch");
  EXPECT_EQ(record->UnionIcon, 18);
  EXPECT_EQ(record->spauseName, "Lina Holt");
  EXPECT_EQ(record->petid, 5002u);
  ASSERT_TRUE(record->config());
  EXPECT_EQ(record->config()->bornID, 4) << "the born row of a woman magician";
  CreaturesCreateData more;
  AddMonster(more, 6001, kBoar);
  auto& boar = more.monsters().Last();
  boar.set_hp(30);
  boar.set_maxhp(80);
  boar.set_mspeed(3.2f);
  boar.set_lastusemonstertime(1234);
  auto& owner = boar.mutable_extendInfo();
  owner.set_masterCid(5001);
  owner.set_masterName("Ivo Marsh");
  owner.set_unionID(77);
  owner.set_campID(2);
  owner.set_level(14);
  auto& npc = AddAt(more.npcs(), kOpenGround + Vec3(0, 0, 3));
  npc.set_npcCid(6002);
  npc.set_npcConfigId(140100001);
  npc.set_currenthp(70);
  npc.set_maxhp(100);
  npc.set_level(9);
  npc.set_mspeed(2);
  npc.set_clanid(55);
  Create(more);

  const Ptr<MonsterProperty> cart = Find(6001)->GetProperty<MonsterProperty>();
  const std::pair<MonsterAttr, uint32_t> carried[] = {{MonsterAttr::M_HP, 30},
                                                      {MonsterAttr::M_MAX_HP, 80},
                                                      {MonsterAttr::M_MSPEED, 3200},
                                                      {MonsterAttr::M_LAST_USE_MONSTER_TIME, 1234},
                                                      {MonsterAttr::M_LEVEL, 14}};
  for (const auto& [key, value] : carried) EXPECT_EQ(cart->GetAttr(key), value) << static_cast<int>(key);
  EXPECT_EQ(cart->masterid, 5001u);
  EXPECT_EQ(cart->escortName, "Ivo Marsh");
  EXPECT_EQ(cart->unionID(), 77u);
  EXPECT_EQ(cart->campID(), 2u);

  const Ptr<Property> elder = Find(6002)->GetProperty();
  const std::pair<MonsterAttr, uint32_t> told[] = {{MonsterAttr::M_HP, 70},
                                                   {MonsterAttr::M_MAX_HP, 100},
                                                   {MonsterAttr::M_LEVEL, 9},
                                                   {MonsterAttr::M_MSPEED, 2000},
                                                   {MonsterAttr::M_UNION_ID, 55}};
  for (const auto& [key, value] : told) EXPECT_EQ(elder->GetAttr(key), value) << static_cast<int>(key);
  EXPECT_EQ(elder->level(), 9u);
}

// A record's update sets its creature on the ground where the record says, but never where there is no ground.
TEST_F(LivingWorld, ARecordsUpdateSetsItsCreatureOnTheGround) {
  EmptyTheMap();
  CreaturesCreateData batch;
  AddPlayer(batch, 5001);
  Create(batch);
  const Ref<Actor> other = Find(5001);
  const Ptr<Property> record = other->GetProperty();
  const Vec3 east = kOpenGround + Vec3(3, 2, 0);
  record->SetPosition(east);
  record->Update();
  EXPECT_LT(GroundDistance(other, east), 0.01f);
  EXPECT_NEAR(other->GetPosition().y, kOpenGround.y, 0.1f) << "on the ground";
  // Far below the ground there is nothing to stand on, and the figure stays where it stood.
  record->SetPosition(kOpenGround + Vec3(3, -300, 0));
  record->Update();
  EXPECT_NEAR(other->transform()->Position().y, kOpenGround.y, 0.1f);
}

// A creature reported a little above or below the ground comes into view standing on it.
TEST_F(LivingWorld, ACreatureComesIntoViewOnTheGround) {
  EmptyTheMap();
  CreaturesCreateData batch;
  AddPlayer(batch, 5001, kOpenGround + Vec3(0, 1.5f, 0));
  AddMonster(batch, 6001, kBoar, kOpenGround + Vec3(2, 2, 0));
  AddMonster(batch, 6002, kBoar, kOpenGround + Vec3(0, -1, 2));
  Create(batch);
  for (const uint64_t id : {5001, 6001, 6002}) EXPECT_NEAR(Find(id)->GetPosition().y, kOpenGround.y, 0.1f) << id;
}

// A monster that is new to the world is born, with its row's birth and effect; one that was there already stands.
TEST_F(LivingWorld, ANewMonsterIsBornAndAnyComesWithItsBuffs) {
  constexpr int kStunned = 300000001;
  EmptyTheMap();
  const auto row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  row->isBornActionOn = 1;
  row->bornEffect = "Effect/Common/Hit";
  const auto bornEffects = [&] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& effect) { return effect->loadPath() == "Effect/Common/Hit"; });
  };
  CreaturesCreateData batch;
  AddMonster(batch, 6001, kBoar);
  BuffBagDetailInfo& stun = batch.monsters().Last().mutable_bufflist().info().Emplace();
  stun.set_buff_bag_inst_id(77);
  stun.set_buff_bag_id(kStunned);
  stun.set_continuance_time(5000);
  AddMonster(batch, 6002, kBoar, kOpenGround + Vec3(3, 0, 0));
  batch.monsters().Last().set_isNewCreate(true);
  Create(batch);
  const auto effects = bornEffects();
  ASSERT_FALSE(effects.IsEmpty());
  for (const Ref<Effect>& effect : effects) EXPECT_LT(GroundDistance(Find(6002), effect->GetPosition()), 0.01f);
  Await("the new boar", [] { return bool(Find(6002)->GetAnimator()); });
  EXPECT_EQ(Find(6002)->GetCurrentState(), enumActorState::BORN);
  Await("the other", [] { return bool(Find(6001)->GetAnimator()); });
  EXPECT_EQ(Find(6001)->GetCurrentState(), enumActorState::IDLE);
  EXPECT_TRUE(Find(6001)->HasBuffEffect(BuffMgr::dizzy));
  EXPECT_FALSE(Find(6002)->HasBuffEffect(BuffMgr::dizzy));
  EXPECT_TRUE(RunUntil([&] { return bornEffects().IsEmpty(); }, 2.5f));
}

// One who carries the killing stone as it comes into view bears the stone's mark on the minimap; one who takes it up
// later, or puts it down, is marked anew at once, whichever list of attributes brings the news.
TEST_F(LivingWorld, TheStoneCarrierIsMarkedOnTheMinimapFromTheStart) {
  EmptyTheMap();
  CreaturesCreateData batch;
  AddPlayer(batch, 5001).set_sonOfKillingTime(GameData::Inst().CurTime() + 60);
  AddPlayer(batch, 5002, kOpenGround + Vec3(2, 0, 0));
  Create(batch);
  AwaitFigures(REMOTEPLAYER);
  const auto mark = [](uint64_t id) { return Find(id)->GetMinimap()->sprite()->SpriteName(); };
  EXPECT_EQ(mark(5001), "ditu_biaos16");
  EXPECT_NE(mark(5002), "ditu_biaos16");

  const auto stone = static_cast<uint32_t>(P_SONOFKILLING_TIME);
  const uint32_t until = GameData::Inst().CurTime() + 60;
  SynAttrsToSingleClient taken;
  taken.set_cid(5002);
  Attr& narrow = taken.creatureAttrs().Emplace();
  narrow.set_AttrNum(stone);
  narrow.set_Attrvalue(until);
  server.Push(taken);
  EXPECT_EQ(mark(5002), "ditu_biaos16");
  SynAttrsToSingleClient wide;
  wide.set_cid(5002);
  Attr64& put = wide.creatureAttrs64().Emplace();
  put.set_AttrNum(stone);
  put.set_Attrvalue(0);
  server.Push(wide);
  EXPECT_NE(mark(5002), "ditu_biaos16");

  SynAttrsAllClient dropped;
  dropped.set_cid(5001);
  dropped.set_curstate(static_cast<uint32_t>(CreatureState::State_normal));
  Attr& none = dropped.creatureAttrs().Emplace();
  none.set_AttrNum(stone);
  none.set_Attrvalue(0);
  server.Push(dropped);
  EXPECT_NE(mark(5001), "ditu_biaos16");
}

TEST_F(LivingWorld, APlayerOfNoKnownProfessionIsLoggedAndCanStillLeave) {
  EmptyTheMap();
  CreaturesCreateData batch;
  auto& stranger = AddPlayer(batch, 5001);
  stranger.set_prof(4'000'000'000);
  stranger.set_mspeed(kNan);
  stranger.mutable_facade().set_fashion_id(1);
  Create(batch);
  EXPECT_TRUE(Logged("RemotePlayerProperty: no birth row for class 4000000000"));
  TakeErrors();
  RunSeconds(1);

  // One that goes is no longer among the player's attackers.
  GameData::player()->attackList->Add(5001);
  CreatureDestoryData notice;
  notice.cids() = {5001, 404};
  server.Push(notice);
  EXPECT_EQ(Present(REMOTEPLAYER), 0);
  EXPECT_FALSE(GameData::player()->attackList->IsContain(5001));
}

TEST_F(LivingWorld, MovesOfStrangersOfOtherScenesAndToNowhereAreDropped) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  Push(Move(404, kZero, {kZero, kOpenGround}));
  ActorMove elsewhere = Move(id, kZero);
  elsewhere.set_sceneid(kField);
  Push(elsewhere);
  EXPECT_TRUE(Logged("Recv Actor sceneid=100002 now sceneid =100001"));

  const Vec3 nowhere{kNan, 0, 0};
  Push(Move(id, kOpenGround, {kOpenGround, {3e38f, 0, 0}}));
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_BEAT_BACK, Move(id, nowhere));
  TeleportMove teleport;
  teleport.set_type(TeleportMove::moveType::enMoveType_Teleport);
  teleport.set_movedata(Move(id, nowhere));
  server.Push(teleport);
  ActorRockerMove rocker;
  rocker.set_cid(id);
  rocker.set_moveType(ActorRockerMove::Type::Up);
  rocker.set_currentPos(ToMessage(kOpenGround));
  rocker.set_currentRange(kInfinity);
  server.Push(rocker);
  RunSeconds(1);
  // The three drops at nowhere log the same line, which the log writes once and then counts.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("(3"), HasSubstr("(NaN"), "... and 2 more like it"));
  EXPECT_LT(GroundDistance(Find(id), kOpenGround), 0.01f);
}

TEST_F(LivingWorld, AMoveThatNamesADropLeavesItLying) {
  const auto gold = world.DropGold(5, kOpenGround);
  server.Settle();
  Push(Move(gold->id, kOpenGround, {kOpenGround, kOpenGround + kForward * 5.0f}));
  RunSeconds(0.5f);
  EXPECT_LT(GroundDistance(Find(gold->id), kOpenGround), 0.01f);
}

// A teleport sets a creature down where it says; a plain one ends its walk, one made by a skill leaves the skill be.
TEST_F(LivingWorld, ATeleportSetsACreatureDownAndEndsItsWalk) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const Vec3 there = kOpenGround + Vec3(0, 0, 5);
  const auto teleport = [&](TeleportMove::moveType type) {
    TeleportMove jump;
    jump.set_type(type);
    jump.set_movedata(Move(id, there));
    server.Push(jump);
  };
  Push(Move(id, kOpenGround, {kOpenGround, kOpenGround + kForward * 10.0f}));
  RunSeconds(0.3f);
  ASSERT_EQ(Find(id)->GetCurrentState(), enumActorState::RUN);
  teleport(TeleportMove::moveType::enMoveType_Teleport);
  EXPECT_LT(GroundDistance(Find(id), there), 0.01f);
  EXPECT_EQ(Find(id)->GetCurrentState(), enumActorState::IDLE);
  RunSeconds(0.5f);
  EXPECT_LT(GroundDistance(Find(id), there), 0.01f) << "the walk is over";

  Find(id)->ToSkill(enumActorState::ATTACK_SKILL01);
  Find(id)->SetPosition(kOpenGround);
  teleport(TeleportMove::moveType::enMoveType_Skill);
  EXPECT_LT(GroundDistance(Find(id), there), 0.01f);
  EXPECT_EQ(Find(id)->GetCurrentState(), enumActorState::ATTACK_SKILL01);

  // The camera is where it looks from at once; the landing of a random scroll's teleport lets the player's errands go
  // on, another teleport does not.
  const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(kOpenGround.x - 20, kOpenGround.y, kOpenGround.z, true);
  RunSeconds(2);
  const Vec3 view = camera->Position() - hero->GetPosition();
  TeleportMove landing;
  landing.set_movedata(Move(me.id, there));
  for (const auto type : {TeleportMove::moveType::enMoveType_Teleport, TeleportMove::moveType::enMoveType_RandTran}) {
    PlayerAction::pause = true;
    landing.set_type(type);
    SceneMgr::Inst().sendCMDTime = Clock::RealTime();
    server.Push(landing);
    EXPECT_LT(GroundDistance(GameData::player(), there), 0.01f);
    EXPECT_EQ(PlayerAction::pause, type == TeleportMove::moveType::enMoveType_Teleport);
    EXPECT_TRUE(GameData::player()->CanRockerMove(false)) << "the landing is the word that the player waited for";
    EXPECT_LT(Distance(camera->Position() - hero->GetPosition(), view), 0.1f);
  }
}

// The server may set a creature down anywhere, alone or with its team, and knock it back at ten units a second.
TEST_F(LivingWorld, TheServerPlacesCreaturesAndKnocksThemBack) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const auto placing = [&](Vec3 place, Vec3 direction) {
    ActorPosUpDate update;
    update.set_cid(id);
    update.set_currentPos(ToMessage(place));
    update.set_currentDir(ToMessage(direction));
    return update;
  };
  const auto faces = [](const Ref<Actor>& actor, Vec3 direction) { return Dot(actor->GetForwad(), direction) > 0.99f; };
  const Vec3 north = kOpenGround + Vec3(0, 0, 4);
  server.Push(placing(north, kLeft));
  EXPECT_LT(GroundDistance(Find(id), north), 0.01f);
  EXPECT_TRUE(faces(Find(id), kLeft));

  TeamPosUpDate team;
  team.updateInfo().Add(placing(kOpenGround, kRight));
  server.Push(team);
  EXPECT_LT(GroundDistance(Find(id), kOpenGround), 0.01f);
  EXPECT_TRUE(faces(Find(id), kRight));

  const Vec3 pushedTo = kOpenGround + Vec3(3, 0, 0);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_BEAT_BACK, Move(id, pushedTo));
  EXPECT_EQ(Find(id)->GetCurrentState(), enumActorState::ATTACK_BACK);
  const double pushedAt = Clock::RealTime();
  ASSERT_TRUE(RunUntil([&] { return GroundDistance(Find(id), pushedTo) < 0.01f; }, 1));
  EXPECT_NEAR(Clock::RealTime() - pushedAt, 0.3, 0.05);

  TeamRockerMove steering;
  ActorRockerMove& move = steering.movedate().Emplace();
  move.set_cid(id);
  move.set_moveType(ActorRockerMove::Type::Up);
  move.set_currentPos(ToMessage(pushedTo));
  move.set_currentRange(kPi / 2);
  server.Push(steering);
  RunSeconds(0.5f);
  EXPECT_GT(Find(id)->GetPosition().x, pushedTo.x + 0.5f);
}

// What the player wears follows the server's word, piece by piece; the god equipment is kept apart.
TEST_F(LivingWorld, WornPiecesFollowTheirUpdates) {
  int told = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Equip_Update, [&](const Any&) { ++told; });
  const auto wear = [&](int item, int count, int kind = 0, int place = 3) {
    PlayerEquipUpdateRet update;
    update.set_equip_type(kind);
    ItemProtoInfo& piece = update.update().Emplace();
    piece.set_item_id(item);
    piece.set_item_num(count);
    piece.set_index(place);
    server.Push(update);
  };
  const auto worn = [](BagLibrary& library, int place = 3) {
    const Ptr<BagItem> piece = library.GetItemByGid(place);
    return piece ? piece->id() : 0;
  };
  wear(BagRows::kIronSword, 1);
  EXPECT_EQ(worn(*me.equipLib), BagRows::kIronSword);
  constexpr uint32_t kWorn = 2;
  EquipMgr::Inst().RequestRefine(As<EquipItem>(me.equipLib->GetItemByGid(3)), 0, false, false);
  EXPECT_EQ(server.Expect<EquipForge_RefineReq>().equip_type(), kWorn) << "the forge is told that it is worn";
  wear(BagRows::kBronzeBlade, 1);
  EXPECT_EQ(worn(*me.equipLib), BagRows::kBronzeBlade);
  wear(BagRows::kBronzeBlade, 0);
  EXPECT_EQ(worn(*me.equipLib), 0);
  wear(BagRows::kIronSword, 1, 1);
  EXPECT_EQ(worn(*me.GEquipLib), BagRows::kIronSword);
  EXPECT_EQ(worn(*me.equipLib), 0);

  wear(BagRows::kIronSword, 1);
  // A removal names places; the place of nothing (0) is passed over, whatever the server put there.
  wear(BagRows::kBronzeBlade, 1, 0, 0);
  PlayerEquipDelNotify gone;
  gone.pos() = {0, 3};
  server.Push(gone);
  EXPECT_EQ(worn(*me.equipLib), 0);
  EXPECT_EQ(worn(*me.equipLib, 0), BagRows::kBronzeBlade);
  EXPECT_EQ(worn(*me.GEquipLib), BagRows::kIronSword);
  EXPECT_EQ(told, 7);
}

// A correction by the server puts a creature at the reported place on the ground there; with no ground near that place
// it is not followed, and the creature stays where it stands.
TEST_F(LivingWorld, ACorrectionToAPlaceWithoutGroundIsNotFollowed) {
  CreaturesCreateData batch;
  AddPlayer(batch, 5301);
  Create(batch);
  const Ref<Actor> other = Find(5301);
  const Vec3 before = other->GetPosition();
  Push(Move(5301, before + Vec3(12, 40, 0)));
  server.Settle();
  EXPECT_NEAR(Distance(other->GetPosition(), before), 0, 0.01f);
  Push(Move(5301, before + Vec3(12, 0, 0)));
  server.Settle();
  EXPECT_NEAR(GroundDistance(other, before + Vec3(12, 0, 0)), 0, 0.01f);
}

// A creature that the map does not place turns to the player as it appears; an NPC in a player's clothes bears their
// name, and with no clothes named wears those that its calling and sex start with.
TEST_F(LivingWorld, AnUnplacedCreatureFacesThePlayerAndADressedNpcBearsItsName) {
  EmptyTheMap();
  const Vec3 me = GameData::player()->GetPosition();
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->turnAround = 1;
  CreaturesCreateData held;
  AddMonster(held, 6003, kBoar, me + Vec3(-5, 0, 0));
  Create(held);
  EXPECT_LT(Find(6003)->GetForwad().x, 0.01f) << "its row holds it";
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->turnAround = 0;
  CreaturesCreateData batch;
  AddMonster(batch, 6001, kBoar, me + Vec3(5, 0, 0));
  auto& npc = AddAt(batch.npcs(), me + Vec3(0, 0, 5));
  npc.set_npcCid(6002);
  npc.set_npcConfigId(140100001);
  npc.mutable_facade().set_dstName("Hild");
  npc.mutable_facade().set_prof(1);
  npc.mutable_facade().set_sex(2);
  Create(batch);
  EXPECT_LT(Find(6001)->GetForwad().x, -0.99f);
  EXPECT_EQ(Find(6002)->GetActorName(), "Hild");
  EXPECT_EQ(Find(6002)->GetProperty()->resBody, "Model/player/warrior_w");
  EXPECT_EQ(Find(6002)->GetProperty()->resWeapon, "") << "it wears no weapon";
}

// The player's own cart and his guild's set out each with its effect, which follows it for two seconds; a stranger's
// cart has none.
TEST_F(LivingWorld, TheOwnCartSetsOutWithItsEffect) {
  constexpr int kGrainCart = 480900001;
  EmptyTheMap();
  Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  GuildData::Inst().UnionSyncInfoRsp(sync);
  const auto setOut = [](const char* name) {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [&](const Ref<Effect>& effect) { return effect->loadPath() == std::string("Effect/Task/") + name; });
  };
  CreaturesCreateData batch;
  AddMonster(batch, 7001, kGrainCart, kOpenGround + Vec3(3, 0, 0));
  batch.monsters().Last().set_isNewCreate(true);
  AddMonster(batch, 7002, kGrainCart, kOpenGround + Vec3(0, 0, 3));
  batch.monsters().Last().set_isNewCreate(true);
  batch.monsters().Last().mutable_extendInfo().set_masterCid(me.id);
  AddMonster(batch, 7003, kGrainCart, kOpenGround + Vec3(-3, 0, 0));
  batch.monsters().Last().set_isNewCreate(true);
  batch.monsters().Last().mutable_extendInfo().set_unionID(1001);
  Create(batch);
  RunFrames();
  const std::pair<uint64_t, const char*> carts[] = {{7002, "efx_guild_01"}, {7003, "efx_guild_05"}};
  for (const auto& [id, name] : carts) {
    const Ref<EscortActor> cart = As<EscortActor>(Find(id));
    ASSERT_TRUE(cart) << id;
    const auto effects = setOut(name);
    ASSERT_EQ(effects.Count(), 1) << name;
    EXPECT_LT(GroundDistance(cart, effects[0]->GetPosition()), 0.01f) << name;
  }
  EXPECT_TRUE(RunUntil([&] { return setOut("efx_guild_01").IsEmpty() && setOut("efx_guild_05").IsEmpty(); }, 2.2f));
}

// A big boss draws the camera back by its size while it lives, and for four seconds after its death.
TEST_F(LivingWorld, ABigBossDrawsTheCameraBack) {
  EmptyTheMap();
  const auto row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  row->isHighCamera = 1;
  row->modelRadius = 3000;
  row->deathType = 1;
  row->bodyStayTime = 10000;
  row->isSkin = 1;
  const auto reach = [] { return SceneCameraMgr::Inst().action()->maxDistance; };
  const float usual = reach();
  CreaturesCreateData batch;
  AddMonster(batch, 6001, kBoar);
  Create(batch);
  EXPECT_FLOAT_EQ(reach(), usual + 4);

  Find(6001)->ToDead();
  RunSeconds(3.5f);
  EXPECT_FLOAT_EQ(reach(), usual + 4);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(reach(), usual);

  // One that goes out of view lets the camera in again at once.
  CreaturesCreateData another;
  AddMonster(another, 6002, kBoar);
  Create(another);
  EXPECT_FLOAT_EQ(reach(), usual + 4);
  CreatureDestoryData notice;
  notice.cids() = {6002};
  server.Push(notice);
  EXPECT_FLOAT_EQ(reach(), usual);
  // Back in view, it draws the camera back again.
  Create(another);
  EXPECT_FLOAT_EQ(reach(), usual + 4);
}

// Chosen with a walk, a cart of the player's guild on a run not yet mended offers its repair; once mended, not again.
TEST_F(LivingWorld, AGuildCartOnARunOffersItsRepairUntilMended) {
  constexpr int kWagonRow = 480900002;
  constexpr int kWagonRun = 480100003;
  Union_SyncInfoRsp sync;
  sync.set_union_id(1001);
  sync.set_union_duty(5);
  GuildData::Inst().UnionSyncInfoRsp(sync);
  const auto wagon = world.AddMonster(kWagonRow, world.PlayerPosition() + Vec3(0, 0, 2),
                                      [](SandboxCreature& cart) { cart.guild = 1001; });
  server.Settle();
  const Ref<Actor> cart = Find(wagon->id);
  ASSERT_TRUE(As<EscortActor>(cart));
  cart->Selected(true);
  EXPECT_FALSE(player.Shows(WinID::EscortRepair)) << "no run";

  EscortData run;
  run.set_escort_cid(wagon->id);
  run.set_escort_id(kWagonRun);
  run.set_path_id(480200001);
  run.set_map_id(100001);
  run.set_level(30);
  run.set_time_tick(GameData::Inst().CurTime());
  EscortCharInfoRsp stored;
  stored.mutable_escort_data() = run;
  EscortMgr::Inst().EscortAllInfoRetn(stored);
  cart->Selected(false);
  EXPECT_FALSE(player.Shows(WinID::EscortRepair)) << "not asked with a walk";
  cart->Selected(true);
  EXPECT_TRUE(player.Shows(WinID::EscortRepair));
  player.Close(WinID::EscortRepair);

  EscortMgr::Inst().EscortLib().oneItem()->repaired = true;
  cart->Selected(true);
  EXPECT_FALSE(player.Shows(WinID::EscortRepair));

  // Ended beside the depot master, the run shows the guild's arrival.
  constexpr int kDepotMaster = 240189905;
  const auto arrivals = [](std::string_view name) {
    int count = 0;
    for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
      if (effect->loadPath() == "Effect/Task/" + std::string(name)) ++count;
    }
    return count;
  };
  world.AddNpc(kDepotMaster, world.PlayerPosition() + Vec3(1, 0, 2));
  server.Settle();
  EXPECT_EQ(arrivals("efx_guild_06"), 0);
  world.SetHealth(wagon, 0);
  server.Settle();
  EXPECT_EQ(arrivals("efx_guild_06"), 1);

  // The player's own cart has an arrival of its own, and only where the depot master stands.
  const auto own = [&](Vec3 place) {
    return world.AddMonster(kWagonRow, place, [&](SandboxCreature& cart) { cart.master = me.id; });
  };
  const auto astray = own(world.PlayerPosition() + Vec3(0, 0, -6));
  const auto home = own(world.PlayerPosition() + Vec3(1.5f, 0, 2));
  server.Settle();
  world.SetHealth(astray, 0);
  server.Settle();
  EXPECT_EQ(arrivals("efx_guild_02"), 0) << "far from the depot";
  world.SetHealth(home, 0);
  server.Settle();
  EXPECT_EQ(arrivals("efx_guild_02"), 1);
}

// In the field the player's death lets the target go and opens the revival window, and the revival closes it with
// its effect of three seconds.
TEST_F(LivingWorld, TheFieldRevivalOpensAtDeathAndClosesAtRevival) {
  const Ref<Player> hero = GameData::player();
  const auto revival = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& effect) { return effect->loadPath() == "Effect/stone/Skill/Efx_stoneskill_revive01"; });
  };
  int deaths = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Die, [&](const Any&) { ++deaths; });
  const uint64_t boar = world.AddMonster(kBoar, hero->GetPosition() + Vec3(3, 0, 0))->id;
  server.Settle();
  const auto grey = [] {
    const Ref<ae_blackwhite> effect = CameraEffect::get<ae_blackwhite>();
    return effect ? effect->Strength() : 0.0f;
  };
  Find(boar)->Selected(false);
  ASSERT_EQ(hero->CurrentSelectedActorId, boar);
  hero->attackList->Add(boar);
  // What the main button offered is gone with the player's life.
  world.AddNpc(140100004, hero->GetPosition() + Vec3(0, 0, 1));
  server.Settle();
  ASSERT_TRUE(RunUntil([] { return ActorMgr::Inst().UpdateNPCactionMenu(); }));
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
  hero->ToDead();
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId));
  EXPECT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(hero->CurrentSelectedActorId, 0u) << "the dead let their target go";
  EXPECT_FALSE(hero->attackList->IsContain(boar)) << "and their attackers";
  RunSeconds(1.1f);
  EXPECT_NEAR(grey(), 1, 0.01f) << "the world fades to grey in a second";
  hero->ToReLive();
  EXPECT_FALSE(player.Shows(WinID::WildRelive));
  ASSERT_EQ(revival().Count(), 1);
  EXPECT_LT(GroundDistance(hero, revival()[0]->GetPosition()), 0.01f);
  RunSeconds(1.1f);
  EXPECT_NEAR(grey(), 0, 0.01f) << "and its colours come back as quickly";
  RunSeconds(1.8f);
  EXPECT_EQ(revival().Count(), 1);
  RunSeconds(0.2f);
  EXPECT_TRUE(revival().IsEmpty());

  // Inside an instance there is no field revival, but the world greys all the same.
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  hero->ToDead();
  EXPECT_FALSE(player.Shows(WinID::WildRelive));
  EXPECT_EQ(deaths, 2);
  RunSeconds(1.1f);
  EXPECT_NEAR(grey(), 1, 0.01f);
  hero->ToReLive();
  RunSeconds(1.1f);
  EXPECT_NEAR(grey(), 0, 0.01f);
}

// A reward that the player's fame reaches already when his information comes may be claimed from the start, and the
// entry of his calling is found wherever it stands among the row's entries.
TEST_F(LivingWorld, AFameRewardReachedBeforeTheLoginIsClaimableFromTheStart) {
  const int calling = static_cast<int>(me.prof());
  ConfigMgr::Inst().FameFame.Put({.fameId = 902,
                                  .fameNeed = 50,
                                  .fame = {{.Pic = "own", .profession = calling, .reward = BagRows::kIronSword},
                                           {.Pic = "other", .profession = calling + 1, .reward = 7}}});
  world.SetPlayerAttribute(P_MISSION_PRESTIGE, 50);
  server.Settle();
  const FameData fame({});
  const Ptr<FameRewardData> reward = fame.rewards.Last();
  EXPECT_EQ(reward->state(), FameRewardState::Claimable);
  EXPECT_EQ(reward->itemId, BagRows::kIronSword);
  EXPECT_EQ(reward->icon, "UI/Texture/Fame/own");
}

// An item for an area is offered for use as the player comes into the area, and not again at every later look at where
// he stands.
TEST_F(LivingWorld, AnItemForAnAreaIsOfferedAsThePlayerEntersIt) {
  const Ref<Player> hero = GameData::player();
  const auto standAt = [&](Vec3 place) {
    hero->SetPosition(place);
    GameData::updateArea(hero, false);
  };
  constexpr int kPotion = 180101001;  // which a new hero carries
  const Row<ItemItemConfig> potion = ConfigMgr::GetItemItemCfg(kPotion);
  potion->otherRequest = "2," + std::to_string(kMarketSquare);
  potion->isCanUse = 1;
  potion->isPop = 1;
  const Ptr<BagItem> carried = BagMgr::Inst().GetBagItemFromID(kPotion, ItemBindType::All);
  ASSERT_TRUE(carried);
  BagOperateDataMgr::Inst().HandlerLibrarys(BagShowType::PlayerBag);  // as the bag has been looked into
  standAt({60, 0, 80});
  ASSERT_FALSE(GameData::isInArea(kMarketSquare));
  UseItemTipsUI::TryClose(0);
  standAt({60, 0, 60});
  ASSERT_TRUE(GameData::isInArea(kMarketSquare));
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::Contains(carried)) << "on the way in";
  UseItemTipsUI::TryClose(0);
  standAt({61, 0, 60});
  EXPECT_THAT(UseItemTipsUI::Inst().itemlist.View(), testing::IsEmpty()) << "once in, not again";
}

// While the player lies dead the lost city's panel stands aside, and it is back as he rises.
TEST_F(LivingWorld, TheLostCitysPanelStandsAsideWhileThePlayerLiesDead) {
  Union_SyncInfoRsp member;
  member.set_union_id(1001);
  GuildData::Inst().UnionSyncInfoRsp(member);
  NotifyActivityState open;
  open.set_activityId(GuildActivity::LostCityActivityId);
  open.set_state(1);
  open.set_leftTime(600);
  ActivityMgr::Inst().ActivityNotify(open, false);
  GuildMgr& guilds = GuildMgr::Inst();
  Await("the lost city's panel", [&] { return static_cast<bool>(guilds.GuildBattleMain); });
  const Ref<Node> panel = guilds.GuildBattleMain->GetNode();
  ASSERT_TRUE(panel->IsActiveSelf());
  const Ref<Player> hero = GameData::player();
  hero->ToDead();
  EXPECT_FALSE(panel->IsActiveSelf());
  hero->ToReLive();
  EXPECT_TRUE(panel->IsActiveSelf());
}

// A device of an instance offers its button to one who stands beside it, and the server's word that it has been used
// starts its cool-down over at once, though the player has not moved.
TEST_F(LivingWorld, AnInstanceDevicesCoolDownStartsOverWhenTheServerTellsOfItsUse) {
  constexpr int kWarden = 7200504;
  constexpr int kWardensButton = 570130005;
  const Ref<Player> hero = GameData::player();
  Row<MapMapConfig>& map = SceneMgr::Inst().mapConfig;
  const std::string script = std::exchange(map->mapInitScript, "DuplicateScene");
  const uint64_t warden = world.AddMonster(kWarden, hero->GetPosition() + Vec3(1.5f, 0, 0))->id;
  server.Settle();
  Await("the warden", [&] { return static_cast<bool>(Find(warden)); });
  InstanceMgr::Inst().UpdatePlayerPos();
  Await("the warden's button", [] { return MainTipsMgr::Inst().btnId() == kWardensButton; });
  const Ptr<MainBtnTipsParam> prompt = MainTipsMgr::Inst().mainBtnTipsParam();
  ASSERT_GT(prompt->maxCDTime, 0);
  EXPECT_EQ(prompt->beginCDTime, prompt->maxCDTime) << "never used, it is ready";

  SynAttrsAllClient used;
  used.set_cid(warden);
  used.set_curstate(static_cast<uint32_t>(CreatureState::State_normal));
  Attr& at = used.creatureAttrs().Emplace();
  at.set_AttrNum(static_cast<uint32_t>(MonsterAttr::M_LAST_USE_MONSTER_TIME));
  at.set_Attrvalue(GameData::Inst().CurTime());
  server.Push(used);
  EXPECT_LT(MainTipsMgr::Inst().mainBtnTipsParam()->beginCDTime, 1) << "used just now";
  map->mapInitScript = script;
}

// A change of the player's guild asks the server for his titles anew, and the guild that he has told again asks
// nothing. Leaving the guild that holds the lost city takes its badge off his plate.
TEST_F(LivingWorld, AChangeOfGuildAsksForTheTitlesAndLeavingTheHoldersTakesOffTheBadge) {
  me.set_campID(1);
  me.UnionIcon = 7;
  server.ForgetRequests();
  me.set_unionID(21);
  EXPECT_EQ(server.Unexpected<GetTitleListReq>(), 1);
  server.ForgetRequests();
  me.set_unionID(21);
  EXPECT_EQ(server.Unexpected<GetTitleListReq>(), 0) << "the same guild";

  ActivityLostCityInfoChange sides;
  sides.set_light_union_id(21);
  GuildActivity::Instance().OnActivityLostCityInfoChange(sides);
  const Ref<PlayerTopInfo> plate = GameData::player()->GetTopInfo()->view();
  ASSERT_TRUE(plate->guildBadge->IsActiveSelf()) << "the holders' badge";
  me.set_unionID(0);
  EXPECT_FALSE(plate->guildBadge->IsActiveSelf());
}

// Another player who comes into view wears the lost city's badge when his guild holds it for his own camp.
TEST_F(LivingWorld, AnotherWhoComesIntoViewWearsTheBadgeOfHisCampsHolder) {
  ActivityLostCityInfoChange sides;
  sides.set_light_union_id(21);
  sides.set_dark_union_id(22);
  GuildActivity::Instance().OnActivityLostCityInfoChange(sides);
  struct Case {
    uint32_t camp, guild;
    bool badge;
  };
  for (const Case& test : {Case{1, 21, true}, Case{2, 22, true}, Case{2, 21, false}, Case{1, 22, false}}) {
    const Vec3 beside = GameData::player()->GetPosition() + Vec3(2, 0, 0);
    const auto other = world.AddPlayer("Wren", 2, 2, beside, 0, [&](SandboxCreature& creature) {
      creature.camp = test.camp;
      creature.guild = test.guild;
    });
    const auto plate = [&]() -> Ref<PlayerTopInfo> {
      const Ref<Actor> actor = ActorMgr::Inst().FindActor(other->id, true);
      return actor && actor->GetTopInfo() ? actor->GetTopInfo()->view() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(plate()); }, 2));
    EXPECT_EQ(plate()->guildBadge->IsActiveSelf(), test.badge) << test.camp << " " << test.guild;
    world.Remove(other);
    ASSERT_TRUE(RunUntil([&] { return !ActorMgr::Inst().FindActor(other->id, true); }, 2));
  }
}

// Points spent or cleared refresh what shows them; only a clearing is announced, and nothing that was refused.
TEST_F(LivingWorld, ClearedPointsAreAnnounced) {
  int refreshes = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Point_Update, [&](const Any&) { ++refreshes; });
  AttrAddPointResult added;
  added.set_result(ERetCode::RET_FAIL);
  server.Push(added);
  EXPECT_EQ(refreshes, 0);
  added.set_result(ERetCode::RET_SUCCESS);
  server.Push(added);
  EXPECT_EQ(refreshes, 1);

  AttrClearResult cleared;
  cleared.set_result(ERetCode::RET_FAIL);
  server.Push(cleared);
  EXPECT_EQ(refreshes, 1);
  EXPECT_NE(player.Alert(), "Your attribute points can be spent anew.");
  cleared.set_result(ERetCode::RET_SUCCESS);
  server.Push(cleared);
  EXPECT_EQ(player.Alert(), "Your attribute points can be spent anew.");
  EXPECT_EQ(refreshes, 2);
}

TEST_F(LivingWorld, ACorrectionIsIgnoredWalkedOrTakenAtOnceByItsSize) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  Push(Move(id, kOpenGround + Vec3(1.5f, 9, 0)));
  RunSeconds(1);
  EXPECT_LT(GroundDistance(Find(id), kOpenGround), 0.01f);

  const Vec3 nearby = kOpenGround + Vec3(5, 0, 0);
  Push(Move(id, nearby));
  EXPECT_GT(GroundDistance(Find(id), nearby), 3);
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(id), nearby) < 0.1f; }));

  const Vec3 distant = nearby - Vec3(0, 0, 9);
  Push(Move(id, distant));
  EXPECT_LT(GroundDistance(Find(id), distant), 0.01f);

  // Two and eight are still walked.
  for (const float gap : {2.0f, 8.0f}) {
    const Vec3 from = kOpenGround + Vec3(0, 0, gap);
    const uint64_t walker = world.AddPlayer("Ivo", 1, 1, from)->id;
    server.Settle();
    Push(Move(walker, from + Vec3(gap, 0, 0)));
    EXPECT_TRUE(ActorMoveMgr::Inst().GetMove(Find(walker))) << gap;
    EXPECT_LT(GroundDistance(Find(walker), from), 0.5f) << gap;
  }
}

// A path of one point is walked from where the creature stands; a correction that comes during a skill is taken at
// once, however small; a steer names its speed, and one meant for another map is ignored.
TEST_F(LivingWorld, OnePointPathsCorrectionsInASkillAndSteeringSpeeds) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const Vec3 east = kOpenGround + Vec3(4, 0, 0);
  Push(Move(id, kOpenGround + Vec3(0, 0, -9), {east}));
  EXPECT_LT(GroundDistance(Find(id), kOpenGround), 0.5f);
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(id), east) < 0.1f; }, 2));

  Find(id)->ToSkill(enumActorState::ATTACK_SKILL01);
  const Vec3 aside = east + Vec3(1.5f, 0, 0);
  Push(Move(id, aside));
  EXPECT_LT(GroundDistance(Find(id), aside), 0.01f);
  RunSeconds(2);

  ActorRockerMove steer;
  steer.set_cid(id);
  steer.set_moveType(ActorRockerMove::Type::Up);
  steer.set_currentPos(ToMessage(aside));
  steer.set_currentRange(kPi / 2);
  steer.set_speed(Find(id)->GetProperty()->mspeed() + 3);
  steer.set_sceneid(kField);
  server.Push(steer);
  EXPECT_TRUE(Logged("Recv Actor sceneid=100002"));
  EXPECT_FLOAT_EQ(Find(id)->speedRatio, 0) << "another map's";
  steer.set_sceneid(0);
  server.Push(steer);
  EXPECT_FLOAT_EQ(Find(id)->speedRatio, 3);
}

// A follower whom the server reports far from where the client has him is set there, and walks on from there.
TEST_F(LivingWorld, AFollowerReportedFarAwayIsSetThereAndWalksOnFromThere) {
  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(kOpenGround.x, kOpenGround.y, kOpenGround.z, true);
  TeamFollowMgr::Inst().set_IsFollow(true);
  TeamFollowMgr::Inst().set_IsInTeamMemFollow(true);
  const Vec3 reported = kOpenGround + Vec3(4, 0, 0);
  const Vec3 target = reported + Vec3(0, 0, -4);
  Push(Move(me.id, reported, {target}));
  EXPECT_LT(GroundDistance(hero, reported), 0.5f);
  RunSeconds(0.3f);
  EXPECT_GT(GroundDistance(hero, kOpenGround), 3.5f) << "not back where the client had him";
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(hero, target) < 0.1f; }, 3));
  TeamFollowMgr::Inst().set_IsFollow(false);
  TeamFollowMgr::Inst().set_IsInTeamMemFollow(false);
}

TEST_F(LivingWorld, ATeamMoveLeavesAPlayerAloneWhoDoesNotFollow) {
  const uint64_t mate = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const Vec3 start = GameData::player()->GetPosition();
  const Vec3 target{60, 0, 46};
  TeamMove team;
  team.movedate() = {Move(me.id, start, {start, target}), Move(mate, kOpenGround, {kZero, target})};
  team.movedate().Last().set_speed(7);
  server.Push(team);
  EXPECT_FLOAT_EQ(Find(mate)->speedRatio, 3);
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(Find(mate), target) < 0.1f; }, 2));
  EXPECT_LT(GroundDistance(GameData::player(), start), 0.01f);
}

// A team move tells a player who follows his leader where the server has him: he is set there, walks on from there,
// and reports nothing of the walk himself.
TEST_F(LivingWorld, ATeamMoveTakesAFollowerAlongFromWhereTheServerHasHim) {
  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(kOpenGround.x, kOpenGround.y, kOpenGround.z, true);
  TeamFollowMgr::Inst().SetFollowState(me.id, 1);
  server.ForgetRequests();
  const Vec3 reported = kOpenGround + Vec3(4, 0, 0);
  const Vec3 target = reported + Vec3(0, 0, -4);
  TeamMove team;
  team.movedate() = {Move(me.id, reported, {target})};
  server.Push(team);
  EXPECT_LT(GroundDistance(hero, reported), 0.5f) << "set where the server has him";
  EXPECT_TRUE(RunUntil([&] { return GroundDistance(hero, target) < 0.1f; }, 3));
  RunSeconds(0.5f);
  EXPECT_EQ(server.Unexpected<ActorMove>(), 0) << "the leader's client reports the walk";
  TeamFollowMgr::Inst().SetFollowState(me.id, 0);
}

// The lost city's flag waits for a carrier out of sight: it hangs at his wing as he comes into view, and goes with him.
TEST_F(LivingWorld, TheFlagHangsOnItsCarrierAsHeComesIntoViewAndGoesWithHim) {
  constexpr int kWing = 11;
  GuildActivity& activity = GuildActivity::Inst();
  ActivityLostCityConvoyNotify convoy;
  convoy.set_convoy_char_id(5001);
  convoy.set_flag_camp(1);
  server.Push(convoy);
  EXPECT_FALSE(activity.HasFlag());
  CreaturesCreateData batch;
  AddPlayer(batch, 5001);
  Create(batch);
  AwaitFigures(REMOTEPLAYER);
  EXPECT_TRUE(activity.HasFlag());
  const Ref<Node> wing = Find(5001)->GetAnchorTransForm(kWing);
  ASSERT_TRUE(wing);
  EXPECT_EQ(wing->ChildCount(), 1);
  // Another who comes and goes leaves it where it is.
  CreaturesCreateData passer;
  AddPlayer(passer, 5002);
  Create(passer);
  CreatureDestoryData gone;
  gone.cids() = {5002};
  server.Push(gone);
  EXPECT_TRUE(activity.HasFlag());
  EXPECT_EQ(wing->ChildCount(), 1);
  gone.cids() = {5001};
  server.Push(gone);
  EXPECT_FALSE(activity.HasFlag());
  activity.SetCurrentFlagCid(0);
}

// The server's word of the player's death in his own fight is logged with what the death cost: a charm that kept his
// belongings, or what he lost.
TEST_F(LivingWorld, ADeathInTheOwnFightIsLoggedWithWhatItCost) {
  constexpr int kSword = 190201001;
  const struct {
    bool charm;
    const char* line;
  } cases[] = {
      {true, "Killed by Wild Boar (A charm kept your belongings safe)"},
      {false, "Killed by Wild Boar (lost Iron Sword ×2)"},
  };
  for (const auto& [charm, line] : cases) {
    SCOPED_TRACE(line);
    FightHelper::Inst().AutoFightIntelligence(0);
    SynAttrsAllClient death;
    death.set_cid(me.id);
    death.set_curstate(static_cast<uint32_t>(CreatureState::State_dead));
    death.set_killerConfigid(kBoar);
    death.set_useDeadItem(charm ? 1 : 0);
    stDropInfo& lost = death.dropInfo().Emplace();
    lost.set_itemid(kSword);
    lost.set_itemnum(2);
    server.Push(death);
    ASSERT_FALSE(AutoFightSetMgr::Inst().infos.IsEmpty());
    EXPECT_EQ(AutoFightSetMgr::Inst().infos.First()->content, Format("[fc5858]{0}[-]", line));
    FightHelper::Inst().StopPlayerAutoFight();
    SynAttrsAllClient revival;
    revival.set_cid(me.id);
    revival.set_curstate(static_cast<uint32_t>(CreatureState::state_relive));
    server.Push(revival);
    RunSeconds(0.5f);
  }
}

// A worn piece that the server tells of with more breaks than it had offers to share the refinement; its first break,
// and a new piece, do not.
TEST_F(LivingWorld, AWornPiecesNextBreakOffersToShareTheRefinement) {
  ConfigMgr::Inst().ShareShare.Put({.id = 5,
                                    .type = static_cast<int>(ShareType::Refine),
                                    .desc = "xxx refined to +xxx!",
                                    .pic = "share_card",
                                    .param = "1",
                                    .ifOpen = 1});
  const auto wear = [&](int breaks, int level) {
    PlayerEquipUpdateRet update;
    ItemProtoInfo& piece = update.update().Emplace();
    piece.set_item_id(BagRows::kIronSword);
    piece.set_item_num(1);
    piece.set_index(3);
    piece.set_break_star(breaks);
    piece.set_refinelv(level);
    server.Push(update);
    RunFrames(2);
  };
  wear(1, 10);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "a new piece";
  wear(2, 20);
  EXPECT_TRUE(player.Sees("refined to +20!"));
  player.Close(WinID::Share);
  wear(2, 20);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "the same breaks again";
  wear(0, 0);
  wear(1, 10);
  EXPECT_FALSE(player.Shows(WinID::Share)) << "its first break";
}

// A roll that the server reports again as it goes begins once: the player told of it twice rolls as far as the one
// told once, and no further.
TEST_F(LivingWorld, ARollReportedAgainAsItGoesBeginsOnce) {
  const uint64_t once = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  const Vec3 beside = kOpenGround + Vec3(0, 0, 4);
  const uint64_t twice = world.AddPlayer("Lina", 1, 1, beside)->id;
  server.Settle();
  const auto roll = [&](uint64_t id, Vec3 from) {
    ActorRockerMove move;
    move.set_cid(id);
    move.set_moveType(ActorRockerMove::Type::UpRoll);
    move.set_currentPos(ToMessage(from));
    move.set_currentRange(kPi / 2);
    server.Push(move);
  };
  roll(once, kOpenGround);
  roll(twice, beside);
  RunSeconds(0.3f);
  const float halfway = GroundDistance(Find(twice), beside);
  roll(twice, beside);
  EXPECT_GT(GroundDistance(Find(twice), beside), halfway - 0.5f) << "not set back to begin again";
  RunSeconds(3);
  const float rolled = GroundDistance(Find(once), kOpenGround);
  EXPECT_GT(rolled, 1);
  EXPECT_NEAR(GroundDistance(Find(twice), beside), rolled, 0.05f);
}

// A teleport by a skill in the middle of a walk ends the walk but leaves the skill playing; any other teleport of the
// player ends his errand with the walk: its badge and its marker go.
TEST_F(LivingWorld, ATeleportEndsAWalkAndOnlyAnyButASkillsEndsTheErrand) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const Vec3 there = kOpenGround + Vec3(0, 0, 5);
  const auto teleport = [&](uint64_t who, TeleportMove::moveType type) {
    TeleportMove jump;
    jump.set_type(type);
    jump.set_movedata(Move(who, there));
    server.Push(jump);
  };
  Push(Move(id, kOpenGround, {kOpenGround, kOpenGround + kForward * 10.0f}));
  RunSeconds(0.3f);
  Find(id)->ToSkill(enumActorState::ATTACK_SKILL01);
  teleport(id, TeleportMove::moveType::enMoveType_Skill);
  EXPECT_EQ(Find(id)->GetCurrentState(), enumActorState::ATTACK_SKILL01);
  RunSeconds(0.3f);
  EXPECT_LT(GroundDistance(Find(id), there), 0.01f) << "the walk is over";

  const Ref<Player> hero = GameData::player();
  hero->SetPositionMapAuto(kOpenGround.x, kOpenGround.y, kOpenGround.z, true);
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(kOpenGround + kForward * 10.0f, hero));
  RunSeconds(0.3f);
  ASSERT_TRUE(player.Sees("Finding the way"));
  teleport(me.id, TeleportMove::moveType::enMoveType_Teleport);
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Finding the way"));
  EXPECT_FALSE(MoveTargetEffect::inst()->GetNode()->IsActiveSelf());
}

// A placing with an impossible place or an impossible direction is logged and dropped whole: the creature stays where
// it stood, facing as it faced.
TEST_F(LivingWorld, APlacingWithAnImpossiblePlaceOrDirectionIsDropped) {
  const uint64_t id = world.AddPlayer("Ivo", 1, 1, kOpenGround)->id;
  server.Settle();
  const Ref<Actor> ivo = Find(id);
  ivo->SetDirector(kLeft);
  const Vec3 north = kOpenGround + Vec3(0, 0, 4);
  for (const auto& [place, direction] : {std::pair(Vec3(kNan, 0, 0), kRight), {north, Vec3(0, kNan, 0)}}) {
    ActorPosUpDate update;
    update.set_cid(id);
    update.set_currentPos(ToMessage(place));
    update.set_currentDir(ToMessage(direction));
    server.Push(update);
    EXPECT_TRUE(Logged("impossible coordinates"));
    EXPECT_LT(GroundDistance(ivo, kOpenGround), 0.01f);
    EXPECT_GT(Dot(ivo->GetForwad(), kLeft), 0.99f);
  }
}

// A monster whose row makes it a cart, of a guild's escort or of a camp's, comes into view as a cart.
TEST_F(LivingWorld, AnEscortedMonsterComesIntoViewAsACart) {
  EmptyTheMap();
  const auto row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  const int kind = row->parentType;
  uint64_t id = 6100;
  for (const auto& [parentType, isCart] : {std::pair(9, true), {11, true}, {kind, false}}) {
    SCOPED_TRACE(parentType);
    row->parentType = parentType;
    const int carts = Present(enumSceneSpriteType::ESCORTActor);
    CreaturesCreateData batch;
    AddMonster(batch, ++id, kBoar);
    Create(batch);
    ASSERT_TRUE(Find(id));
    EXPECT_EQ(Present(enumSceneSpriteType::ESCORTActor), carts + (isCart ? 1 : 0));
    EXPECT_EQ(static_cast<bool>(As<EscortActor>(Find(id))), isCart);
  }
  row->parentType = kind;
}

TEST_F(LivingWorld, ASummonHasItsSpeedAndAFullHealthBar) {
  ConfigMgr::Inst().SkillSummon.Put({.summonID = 9, .summonName = "Wolf", .summonResources = "Model/monster/wolf"});
  CreaturesCreateData batch;
  auto& summon = AddAt(batch.summons(), kOpenGround);
  summon.set_summonCid(7001);
  summon.set_summonConfigId(9);
  summon.set_hp(40);
  summon.set_mspeed(2.5f);
  Create(batch);

  const Ptr<Property> record = Find(7001)->GetProperty();
  EXPECT_FLOAT_EQ(record->mspeed(), 2.5f);
  for (const int number : {1, 2, 38}) EXPECT_EQ(record->GetAttr(number), 40u);
  EXPECT_LT(GroundDistance(Find(7001), kOpenGround), 0.01f);
}

TEST_F(LivingWorld, ANormalStateRevivesPlayersButNotMonsters) {
  const auto other = world.AddPlayer("Ivo", 1, 1, kOpenGround);
  const auto boar = world.AddMonster(kBoar, kOpenGround);
  for (const int health : {0, 50}) {
    server.Settle();
    RunSeconds(0.5f);
    world.SetHealth(other, health);
    world.SetHealth(boar, health);
    server.Settle();
    RunSeconds(0.5f);
    EXPECT_EQ(Find(other->id)->IsDead(), health == 0);
    EXPECT_TRUE(Find(boar->id)->IsDead());
  }
}

TEST_F(LivingWorld, AFameRewardIsClaimableAsSoonAsItIsReached) {
  const uint32_t calling = me.prof();
  ConfigMgr::Inst().FameFame.Put(
      {.fameId = 901,
       .fameNeed = 100,
       .fame = {{.Pic = "other", .profession = static_cast<int>(calling) + 1, .reward = 7},
                {.Pic = "own", .profession = static_cast<int>(calling), .reward = BagRows::kIronSword}}});
  GameData& data = GameData::Inst();
  data.InitFameData({901});
  EXPECT_EQ(data.FameRewards().Last()->state(), FameRewardState::Claimed) << "claimed before the login";
  data.InitFameData({});
  const auto reward = data.FameRewards().Last();
  // The reward is the one of the player's own calling.
  EXPECT_EQ(reward->itemId, BagRows::kIronSword);
  EXPECT_EQ(reward->icon, "UI/Texture/Fame/own");
  EXPECT_EQ(reward->itemName, ConfigMgr::GetEquipEquipCfg(BagRows::kIronSword)->name);
  EXPECT_FALSE(reward->itemName.empty());
  EXPECT_EQ(reward->state(), FameRewardState::Unmet) << "not reached yet";
  List<FameRewardState> changes;
  reward->OnStateChange += [&](FameRewardState state) { changes.Add(state); };

  world.SetPlayerAttribute(P_MISSION_PRESTIGE, 99);
  server.Settle();
  RedpointMgr::Inst().RemoveNotice(RedpointType::Fame);
  world.SetPlayerAttribute(P_MISSION_PRESTIGE, 100);
  server.Settle();
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointType::Fame)) << "the reward that is reached lights its dot";
  data.ReqFameReward(901);
  EXPECT_EQ(server.Expect<FetchMissionPrestigeReq>().fetch_id(), 901u);
  FetchMissionPrestigeRsp claimed;
  claimed.set_fetch_id(901);
  server.Reply(claimed);
  EXPECT_EQ(changes, (List<FameRewardState>{FameRewardState::Claimable, FameRewardState::Claimed}));
  world.SetPlayerAttribute(P_MISSION_PRESTIGE, 150);
  server.Settle();
  EXPECT_EQ(reward->state(), FameRewardState::Claimed) << "more fame leaves a claimed reward claimed";
}

// A monster's name takes the colour of how far it stands above or below the player, and a new level recolours it.
TEST_F(LivingWorld, AMonstersNameIsColouredAnewAtALevelUp) {
  EmptyTheMap();
  SettingData::Inst().showTopNameMonster = true;
  world.SetPlayerAttribute(P_LEVEL, 1);
  const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(3, 0, 0),
                                     [](SandboxCreature& creature) { creature.level = 8; });
  server.Settle();
  AwaitFigures(MONSTER);
  const Ref<PlayerTopInfo> plate = Find(boar->id)->GetTopInfo()->view();
  const auto colour = [&] {
    RunFrames();
    return plate->nameObj->GetColor().WithAlpha(1);
  };
  EXPECT_EQ(colour(), UIUtility::NameColorByLevel(7));
  ASSERT_TRUE(plate->nameObj->IsActiveSelf());
  world.SetPlayerAttribute(P_LEVEL, 30);
  server.Settle();
  EXPECT_EQ(colour(), UIUtility::NameColorByLevel(-22)) << "far below the player now";
}

// Monsters are kept nearest first, whatever the order of their coming.
TEST_F(LivingWorld, MonstersAreKeptNearestFirst) {
  EmptyTheMap();
  List<uint64_t> ids;
  for (const float away : {9.0f, 3.0f, 6.0f}) {
    ids.Add(world.AddMonster(kBoar, world.PlayerPosition() + Vec3(away, 0, 0))->id);
  }
  server.Settle();
  AwaitFigures(MONSTER);
  RunFrames(2);
  List<uint64_t> order;
  for (const Ref<Actor>& monster : ActorMgr::Inst().GetActorList(MONSTER)) order.Add(monster->GetActorId());
  EXPECT_EQ(order, (List<uint64_t>{ids[1], ids[2], ids[0]}));
}

// Beside its name an elite's or a boss's plate wears its mark, in the form made for the scene; a common monster's
// plate has none.
TEST_F(LivingWorld, AMonstersPlateMarksAnEliteOrABossButNotACommonOne) {
  constexpr int kGuildSoldier = 150110103;  // an elite
  constexpr int kGuildBase = 150110101;     // a boss
  EmptyTheMap();
  SettingData::Inst().showTopNameMonster = true;
  const struct {
    int monster;
    std::string mark;
  } kinds[] = {{kBoar, ""}, {kGuildSoldier, "icon_jingytx_xt"}, {kGuildBase, "icon_bosstx_xt"}};
  List<uint64_t> ids;
  for (int i = 0; i < 3; ++i) ids.Add(world.AddMonster(kinds[i].monster, world.PlayerPosition() + Vec3(3, 0, i))->id);
  server.Settle();
  AwaitFigures(MONSTER);
  RunFrames();
  for (int i = 0; i < 3; ++i) {
    const Ref<PlayerTopInfo> plate = Find(ids[i])->GetTopInfo()->view();
    SCOPED_TRACE(kinds[i].monster);
    ASSERT_TRUE(plate->nameObj->IsActiveSelf());
    EXPECT_EQ(plate->monsterIcon->IsActiveSelf(), !kinds[i].mark.empty());
    if (!kinds[i].mark.empty()) EXPECT_EQ(plate->monsterIcon->SpriteName(), kinds[i].mark);
  }
}

// A monster's row may settle its name and its bar for good: "never" hides them and "always" shows them, whatever the
// settings say of monsters' names and whatever its health; any other rule leaves them to the settings.
TEST_F(LivingWorld, AMonstersRowShowsOrHidesItsNameAndBarWhateverTheSettings) {
  constexpr int kNever = 1;
  constexpr int kAlways = 2;
  EmptyTheMap();
  const auto row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  float away = 3;
  for (const bool setting : {false, true}) {
    for (const auto& [rule, shown] : {std::pair{kNever, false}, {kAlways, true}, {0, setting}}) {
      SCOPED_TRACE(Format("settings show names: {0}, rule {1}", setting, rule));
      SettingData::Inst().showTopNameMonster = setting;
      row->isModelNameHide = rule;
      row->isModelHpHide = rule;
      const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(away, 0, 0));
      away += 1.5f;
      server.Settle();
      AwaitFigures(MONSTER);
      RunFrames();
      const Ref<PlayerTopInfo> plate = Find(boar->id)->GetTopInfo()->view();
      EXPECT_EQ(plate->nameObj->IsActiveSelf(), shown);
      EXPECT_EQ(plate->monsterHpProgressBar->IsActiveSelf(), shown);
    }
  }
}

// While the settings hide monsters' names, a monster of the kind that tasks send the player after names itself as
// soon as a task that wants it is taken.
TEST_F(LivingWorld, AMonsterThatATaskWantsShowsItsNameOnceTheTaskIsTaken) {
  constexpr int kBoarHunt = 910003;
  EmptyTheMap();
  SettingData::Inst().showTopNameMonster = false;
  const auto row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  row->parentType = 14;
  row->buttonId = 1;
  const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(3, 0, 0));
  server.Settle();
  AwaitFigures(MONSTER);
  const Ref<PlayerTopInfo> plate = Find(boar->id)->GetTopInfo()->view();
  RunFrames();
  ASSERT_FALSE(plate->nameObj->IsActiveSelf());

  ProtoBuf::CItemInfo kills;
  kills.set_type(101);
  kills.set_id(kBoar);
  kills.set_curValue(0);
  kills.set_finValue(3);
  ProtoBuf::CMissionTrack hunt;
  hunt.set_missionId(kBoarHunt);
  hunt.set_dynamicid(kBoarHunt);
  hunt.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
  hunt.itemInfo().Add(kills);
  GCReceiveMissionNotify taken;
  taken.receiveList().Add(hunt);
  server.Push(taken);
  EXPECT_TRUE(plate->nameObj->IsActiveSelf());
}

TEST_F(LivingWorld, LevelsAndPlanesAreAnnounced) {
  int levelUps = 0;
  me.OnLevelUp += [&] { ++levelUps; };
  const auto glows = [] {
    int count = 0;
    for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
      if (effect->loadPath() == "Effect/Sundry/shengji/Efx_Upgrade") ++count;
    }
    return count;
  };
  for (const int level : {2, 2}) world.SetPlayerAttribute(P_LEVEL, level);
  server.Settle();
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(glows(), 1) << "the player glows";
  ASSERT_TRUE(RunUntil([] { return bool(Scene::FindNode("LevelTip")); }, 1));
  const Ref<Node> number = Scene::FindNode("LevelTip")->FindInTree("desc");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->GetComponent<sp2dUILabel>()->GetText(), "2") << "and the new level floats up";
  RunSeconds(3.2f);
  EXPECT_EQ(glows(), 0);
  // A level that a chapter waits for offers it.
  constexpr uint32_t kOldFort = 920010;
  ASSERT_EQ(TaskMgr::reqStatus, 2) << "the tasks are known";
  EXPECT_FALSE(TaskMgr::Inst().GetDataDict(true).Get(kOldFort));
  world.SetPlayerAttribute(P_LEVEL, 30);
  server.Settle();
  EXPECT_TRUE(TaskMgr::Inst().GetDataDict(true).Get(kOldFort)) << "the Old Fort, from level 30";

  OpenPlaneRsp opened;
  opened.set_planeid(12);
  const Ref<Node> camera = InterfaceRoot::GetCamera()->GetNode();
  server.Push(opened);
  EXPECT_EQ(me.plane_id, 12u);
  EXPECT_THAT(player.Alert(), HasSubstr("world of your own"));
  EXPECT_TRUE(RunUntilReally([&] { return !!camera->FindInTree("Streaks"); })) << "the crossing blows by";
  OpenPlaneRsp refused = WithReturnCode<OpenPlaneRsp>(ERetCode::RET_FAIL);
  refused.set_planeid(13);
  server.Push(refused);
  EXPECT_EQ(me.plane_id, 12u) << "a plane that is refused is not entered";
  server.Push(WithReturnCode<ClosePlaneRsp>(ERetCode::RET_FAIL));
  EXPECT_EQ(me.plane_id, 0u);
  EXPECT_EQ(player.Alert(), "You are back among the others.");
  RunFrames();
  EXPECT_FALSE(camera->FindInTree("Streaks"));
  me.OnLevelUp.Clear();
}

// The server that moves the player to another map needs no word of the walk that the move ends.
TEST_F(LivingWorld, AMoveToAnotherMapEndsTheWalkWithoutAReport) {
  const Ref<Player> hero = GameData::player();
  ActorMoveMgr::Inst().Rocker_SetMoveData(hero, kPi / 2, enumMoveRockerState::Forward, hero->GetPosition());
  RunFrames(3);
  server.ForgetRequests();
  world.Transfer(kField, {33, 0, 57});
  AwaitField();
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(hero));
  EXPECT_EQ(server.Unexpected<ActorRockerMove>(), 0);
}

// A move to another map that names no usable place leaves the player where the client has him, on the new map.
TEST_F(LivingWorld, AMoveToAnotherMapWithoutAPlaceKeepsThePlayersCoordinates) {
  const Vec3 before = GameData::player()->GetPosition();
  NotifyLoadMap notice;
  notice.set_mapId(kField);
  notice.set_transPos(ToMessage({kNan, 0, 0}));
  server.Push(notice);
  Await("the field", [] { return SceneMgr::Inst().m_sceneID == kField && SceneMgr::Inst().IsLoadComplete(); });
  EXPECT_EQ(me.mapId, static_cast<uint32_t>(kField));
  EXPECT_LT(GroundDistance(GameData::player(), before), 0.01f);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("impossible coordinates")));
}

TEST_F(LivingWorld, AreasAreEnteredAndLeftAndShelterOneCamp) {
  const auto update = [] { GameData::updateArea(GameData::player(), false); };
  update();
  EXPECT_TRUE(GameData::isInArea(kMarketSquare));
  int crossings = 0;
  GameData::outAreaAction.addOnce(kMarketSquare, [&](int, const Any&) { ++crossings; });
  GameData::inAreaAction.addOnce(kHuntersCamp, [&](int, const Any&) { ++crossings; });

  ConfigMgr::GetAreaAreaCfg(kHuntersCamp)->safeAreaType = 3;
  world.Transfer(kField, {33, 0, 57});
  AwaitField();
  update();
  EXPECT_EQ(crossings, 2);
  EXPECT_EQ(GameData::GetPlayerOnAreaId(), List<int>{kHuntersCamp});
  EXPECT_FALSE(GameData::inSafe());
  player.Alert();

  me.SetAttr(P_CAMP_ID, 2);
  update();
  EXPECT_TRUE(GameData::inSafe());
  EXPECT_EQ(player.Alert(), "You are in a safe zone.");
  me.SetAttr(P_CAMP_ID, 1);
  update();
  EXPECT_FALSE(GameData::inSafe());
  EXPECT_EQ(player.Alert(), "You have left the safe zone.");
}

// The player's moves go on being weighed behind the loading screen, but the word of the zone waits for the new map.
TEST_F(LivingWorld, LeavingTheSafeZoneIsSaidOverTheNewMapAndNotOverTheLoadingScreen) {
  const Ref<Player> hero = GameData::player();
  GameData::updateArea(hero, false);
  ASSERT_TRUE(GameData::inSafe()) << "the town is safe";
  constexpr std::string_view kLeft = "You have left the safe zone.";
  world.Transfer(kField, {33, 0, 57});
  int coveredFrames = 0;
  bool saidBehindTheScreen = false;
  Await("the field in sight", [&] {
    if (!player.Sees("%")) return SceneMgr::Inst().m_sceneID == kField && coveredFrames > 0;
    ++coveredFrames;
    GameData::updateArea(hero, false);
    EXPECT_FALSE(GameData::inSafe()) << "the field is no safe zone, whether it is shown or not";
    saidBehindTheScreen = saidBehindTheScreen || player.Alert() == kLeft;
    return false;
  });
  EXPECT_FALSE(saidBehindTheScreen);
  EXPECT_TRUE(RunUntil([&] { return player.Alert() == kLeft; }, 1)) << "said once the field is shown";
}

TEST_F(LivingWorld, OnlyPointsThatAreSpentAreSent) {
  List<Attr> points = List<Attr>::Filled(3);
  points[1].set_Attrvalue(5);
  GameData::Inst().RequestAttriPoint(5, points);
  EXPECT_EQ(points.Count(), 1);
  EXPECT_EQ(server.Expect<AttrPoint>(ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_POINT).PlayerAttrs().Count(), 1);

  List<Attr> taken = List<Attr>::Filled(2);
  taken[0].set_AttrNum(7);
  taken[0].set_Attrvalue(2);
  GameData::Inst().RequestWashAttriPoint(2, taken);
  const AttrPoint wash = server.Expect<AttrPoint>(ClientToServerCmd::CLIENT_TO_LOGIC_PLAYER_ATRR_CLEAR_POINT);
  ASSERT_EQ(wash.PlayerAttrs().Count(), 1);
  EXPECT_EQ(wash.PlayerAttrs()[0].AttrNum(), 7u);
  EXPECT_EQ(wash.APoint(), 2u);

  GameData::Inst().RequestAutoAttriPoint(1, {taken[0]});
  const AutoAttrPoint plan = server.Expect<AutoAttrPoint>();
  EXPECT_EQ(plan.setAuto(), 1u);
  ASSERT_EQ(plan.AutoAttrs().Count(), 1);
  EXPECT_EQ(plan.AutoAttrs()[0].Attrvalue(), 2u);
}

// A server that sends creatures to the role list would otherwise pile them up there, each one updated in every frame.
TEST_F(LoggingIn, CreaturesThatComeAtTheLoginSceneAreIgnored) {
  ChooseServer();
  CreaturesCreateData batch;
  for (uint64_t id = 1; id <= 20; ++id) AddPlayer(batch, 900 + id);
  server.Push(batch);
  RunFrames(10);
  EXPECT_EQ(Present(REMOTEPLAYER), 0);
  EnterWorld();
  server.Settle();
  const int neighbours = Present(REMOTEPLAYER);
  server.Push(batch);
  server.Settle();
  EXPECT_EQ(Present(REMOTEPLAYER), neighbours + 20);
}

TEST_F(LoggingIn, EquipmentThatNeverComesIsLoggedOnce) {
  server.Mute<PlayerEquipInfoReq>();
  const uint64_t roleId = Role().info.playerId();
  ChooseServer();
  LoginMgr::Inst().RequestEnterRole(LoginMgr::Inst().RoleLibrary()->GetRoleData(roleId));
  server.Expect<PlayerEquipInfoReq>();
  RunSeconds(21);
  EXPECT_TRUE(Logged("dont Get Player EquipData"));
}

// The entry's record of the role is the server's: its PK mode and killing value, its plane, its age and its cards.
TEST_F(LoggingIn, TheEntryTakesTheRolesRecordFromTheServer) {
  PlayerClientInfo& info = Role().info;
  info.set_pk_mode(3);
  info.set_pk_killing_value(40);
  info.set_planeid(12);
  info.set_createTime(1'700'000'000);
  info.set_ykCount(2);
  EnterWorld();
  const PlayerProperty& me = *GameData::playerProperty();
  EXPECT_EQ(me.name, kRoleName);
  EXPECT_EQ(me.mapId, info.mapId());
  EXPECT_EQ(me.pkModeId, 3u);
  EXPECT_EQ(me.pkKillingValue, 40u);
  EXPECT_EQ(me.plane_id, 12u);
  EXPECT_EQ(me.createTime, 1'700'000'000u);
  EXPECT_EQ(GameData::Inst().ykCount, 2u);
}

// The role enters in the state that the server has it in: dead, or revived when the server says so.
TEST_F(LoggingIn, TheRoleEntersDeadOrRevivedAsTheServerHasIt) {
  Role().info.set_curstate(static_cast<uint32_t>(CreatureState::State_dead));
  EnterWorld();
  const Ref<Player> hero = GameData::player();
  EXPECT_TRUE(hero->IsDead());
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::DEAD);

  const auto revivals = [] {
    return EffectMgr::Inst()
        .GetListUI<Effect>()
        .Where([](const Ref<Effect>& effect) {
          return effect->loadPath() == "Effect/stone/Skill/Efx_stoneskill_revive01";
        })
        .Count();
  };
  PlayerClientInfo again = Role().info;
  again.set_curstate(static_cast<uint32_t>(CreatureState::state_relive));
  server.Push(again);
  EXPECT_FALSE(hero->IsDead());
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::ATTACK_CLIMB) << "getting up";
  EXPECT_EQ(revivals(), 1);
}

// The entry pushed again on the map that is shown (as after a reconnection) sets the role on the ground below the
// server's place, and loads nothing.
TEST_F(LoggingIn, AnEntryOnTheMapShownSetsTheRoleOnTheGroundBelowItsPlace) {
  EnterWorld();
  const Ref<Player> hero = GameData::player();
  const Vec3 standing = hero->GetPosition();
  PlayerClientInfo again = Role().info;
  again.set_posX(standing.x + 2);
  again.set_posY(standing.y + 3);
  again.set_posZ(standing.z);
  server.Push(again);
  server.Settle();
  EXPECT_FALSE(SceneMgr::Inst().IsLoading());
  EXPECT_NEAR(hero->GetPosition().x, standing.x + 2, 0.01f);
  EXPECT_NEAR(hero->GetPosition().y, standing.y, 0.05f) << "on the ground, not in the air";
}

// On the sales channels that want full reports, the entry tells the channel that the role enters the server, and
// first that it was made where the role list does not know it yet; any other channel hears of a change of the role.
TEST_F(LoggingIn, TheEntryIsReportedToTheChannelAsItWantsIt) {
  EnterWorld();
  LoginMgr& login = LoginMgr::Inst();
  List<std::string> handed;
  // After a login lent by a phone, the reports are handed to that phone, where the test can read them.
  login.AccountLogin(ClientLoginRsp().Encode(), "", [&](const std::string& report) { handed.Add(report); }, true);
  const auto enter = [&](int channel) {
    GlobalSettings::platformType = channel;
    handed.Clear();
    server.Push(Role().info);
    server.Settle();
    List<std::string> kinds;
    for (const std::string& report : handed) {
      kinds.Add(report.starts_with("2;") ? Json::Parse(report.substr(2))["type"].AsString() : report.substr(0, 2));
    }
    return Join(kinds, " ");
  };
  EXPECT_EQ(enter(11), "enterServer");
  EXPECT_EQ(enter(90'000'000), "enterServer");
  EXPECT_EQ(enter(Channel::kDeveloper), "1;");
  // A role of the list entered again is reported as no new role.
  handed.Clear();
  login.RequestEnterRole(login.RoleLibrary()->GetItemAtIndex(0));
  server.Push(Role().info);
  server.Settle();
  ASSERT_FALSE(handed.IsEmpty());
  EXPECT_EQ(Split(handed[0], ';').at(6), "False") << handed[0];
  login.RoleLibrary()->ClearAll();
  EXPECT_EQ(enter(11), "createRole enterServer");
  TakeErrors();
}

// Entering the world is a map's load like any other: a role that enters in the vale sees the vale's own plot.
TEST_F(LoggingIn, ARoleThatEntersInTheValeSeesItsPlot) {
  server.State<Accounts>().newRolesSeeThePlots = true;
  Role().info.set_mapId(kField);
  Role().info.set_posX(36);
  Role().info.set_posZ(61);
  EnterWorld();
  EXPECT_TRUE(RunUntil([] { return PlotTimeLine::IsRun; }, 10));
  EXPECT_EQ(server.Expect<PlotSaveReq>().strSave(), "950100002:1");
}

// A role past level 10 asks for its escorts as it enters.
TEST_F(LoggingIn, TheEntryOfARolePastLevelTenAsksForItsEscorts) {
  Role().SetAttribute(PlayerAttr::P_LEVEL, 20);
  EnterWorld();
  server.Settle();
  EXPECT_EQ(server.Unexpected<EscortCharInfoReq>(), 1);
}

// A reconnection enters the same role again: it asks again for the role's data, but not for the sign-in, which it
// asks for once a session, and tells the features that the connection is back.
TEST_F(LoggingIn, AReconnectionAsksAgainForAllButTheSignIn) {
  EnterWorld();
  server.Settle();
  int reconnected = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::ReConnect, [&](const Any&) { ++reconnected; });
  const int signIns = server.Unexpected<PlayerGetHasSignReq>();
  const int instances = server.Unexpected<Duplicate_InfoReq>();
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  Await("the equipment again", [&] { return server.Unexpected<PlayerEquipInfoReq>() == 2; });
  Await("the world again", IsInWorld);
  server.Settle();
  EXPECT_EQ(reconnected, 1);
  EXPECT_EQ(server.Unexpected<Duplicate_InfoReq>(), instances + 1);
  EXPECT_EQ(server.Unexpected<PlayerGetHasSignReq>(), signIns);
  TakeErrors();
}

// The equipment's arrival quietens the watch on it: long after an entry whose equipment came, nothing is logged.
TEST_F(LoggingIn, EquipmentThatComesIsNotComplainedOf) {
  EnterWorld();
  LetTimePass(25);
  EXPECT_TRUE(TakeErrors().empty());
}

// The equipment's reply brings what else the role wears: its fashions, the looks that it chose and its god pieces.
TEST_F(LoggingIn, TheEquipmentBringsTheFashionsLooksAndGodPieces) {
  constexpr uint32_t kHuntersGarb = 7600204;
  constexpr int kForEver = -10000;
  SandboxFashion& fashion = Role().State<SandboxFashion>();
  fashion.owned.Emplace().set_fashion_id(kHuntersGarb);
  fashion.owned.Last().set_left_time(kForEver);
  fashion.weaponLook = 1;
  fashion.clothesLook = 2;
  ItemProtoInfo crown;
  crown.set_item_id(BagRows::kIronSword);
  crown.set_item_num(1);
  crown.set_index(3);
  fashion.godWorn[3] = crown;
  EnterWorld();
  EXPECT_TRUE(FashionData::Instance().GetFashionInfo(kHuntersGarb));
  EXPECT_EQ(FashionData::CurDipW, 1u);
  EXPECT_EQ(FashionData::CurDipC, 2u);
  const Ptr<BagItem> worn = GameData::playerProperty()->GEquipLib->GetItemByGid(3);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->id(), BagRows::kIronSword);

  // The equipment told again, as it is after a reconnection, takes the place of what was worn; a list without god
  // pieces leaves those as they are.
  const auto piece = [](int item, int slot) {
    ItemProtoInfo info;
    info.set_item_id(item);
    info.set_item_num(1);
    info.set_index(slot);
    return info;
  };
  PlayerEquipInfoRet again;
  again.equip_info() = {piece(BagRows::kBronzeBlade, 1)};
  again.god_equip_info() = {piece(BagRows::kIronSword, 4)};
  server.Push(again);
  const PlayerProperty& me = *GameData::playerProperty();
  EXPECT_EQ(me.GEquipLib->GetItemCount(), 1);
  ASSERT_TRUE(me.GEquipLib->GetItemByGid(4));
  EXPECT_EQ(me.equipLib->GetItemCount(), 1);
  EXPECT_EQ(me.equipLib->GetItemByGid(1)->id(), BagRows::kBronzeBlade);
  EXPECT_TRUE(Cast<EquipItem>(me.equipLib->GetItemByGid(1))->isPlayerEquip);
  EXPECT_TRUE(Cast<EquipItem>(me.GEquipLib->GetItemByGid(4))->isPlayerEquip);
  again.god_equip_info().Clear();
  server.Push(again);
  EXPECT_EQ(me.GEquipLib->GetItemCount(), 1);
  EXPECT_EQ(me.equipLib->GetItemCount(), 1);
}

// The entry tells which functions the role has opened; a function that opens later is added.
TEST_F(LoggingIn, TheEntryKnowsOnlyTheFunctionsThatAreOpen) {
  constexpr auto kAuction = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER);
  constexpr auto kTitles = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE);
  FunctionUnlockData closed;
  closed.set_functionId(kTitles);
  closed.set_isUnlock(false);
  Role().info.mutable_unlockInfo().unlockInfo().Add(closed);
  EnterWorld();
  server.Settle();
  EXPECT_TRUE(GameData::Inst().IsUnlocked(kAuction));
  EXPECT_FALSE(GameData::Inst().IsUnlocked(kTitles));
  OpenFunction(kTitles);
  EXPECT_TRUE(GameData::Inst().IsUnlocked(kTitles));
  // With the titles open, a map's load asks for the mounts.
  const int asked = server.Unexpected<PlayerGetHorseInfoReq>();
  SandboxWorld::Of(server).Transfer(kField, {33, 0, 57});
  Await("the field", [] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); });
  server.Settle();
  EXPECT_EQ(server.Unexpected<PlayerGetHorseInfoReq>(), asked + 1);
}

// Once its equipment has come, an entering role asks each feature for its own data.
TEST_F(LoggingIn, TheEntryAsksEachFeatureForItsData) {
  EnterWorld();
  server.Settle();
  std::map<std::string, int> sent;
  std::istringstream names(server.UnexpectedNames());
  for (std::string name; names >> name;) ++sent[name];
  const std::pair<const char*, int> asked[] = {
      {"CLIENT_TO_LOGIC_PLAYER_EQUIP_INFO", 1},
      {"CLIENT_TO_LOGIC_DUPLICATE_SLADDER_PASS_INFO", 1},
      {"CLIENT_TO_LOGIC_PACKAGE_CD_INFO", 1},
      {"CLIENT_TO_LOGIC_GOD_LIST", 1},
      {"CLIENT_TO_LOGIC_PANDOS_INFO", 1},
      {"CLIENT_TO_SERVER_ACHIEVEMENTINFO", 1},
      {"CLIENT_TO_CENTER_GET_MALL_DATA", 2},
      {"CLIENT_TO_SERVER_DEPUTY_COLLECT_SKILL_INFO", 1},
      {"CLIENT_TO_CENTER_RELATION_INFO", 2},
      {"CLIENT_TO_CENTER_ASKOFFLINEMSG", 1},
      {"CLIENT_TO_CENTER_GETMAILITEMLIST", 1},
      {"CLIENT_TO_CENTER_APPLYLIST", 1},
      {"CLIENT_TO_CENTER_CAMP_GET_DATA", 1},
      {"CLIENT_TO_CENTER_QUERY_TEAMINFO", 1},
      {"CLIENT_TO_LOGIC_HUOYUEDU_INFO", 1},
      {"CLIENT_TO_SERVER_DEPUTY_MAKE_SKILL_INFO", 1},
      {"CLIENT_TO_SERVER_DEPUTY_FIGHT_ATTR_INFO", 1},
      {"CLIENT_TO_SERVER_MAPBOSS_GET_MAPBOSS_INFO", 1},
      {"CLIENT_TO_CENTER_ACTIVITY_INFO", 1},
      {"CLIENT_TO_LOGIC_OPERATELIMIT_GETSTAGE", 1},
      {"CLIENT_TO_CENTER_ACTIVITY_SON_TRACK_INFO", 2},
      {"CLIENT_TO_LOGIC_GET_ONLINE_GIFT_INFO", 1},
      {"CLIENT_TO_LOGIC_HAS_SIGN", 1},
      {"CLIENT_TO_LOGIC_GET_GOALS_7_DAYS_INFO", 1},
      {"CLIENT_TO_LOGIC_DUPLICATE_INFO", 1},
      {"CLIENT_TO_LOGIC_QUERY_MiSSIONLIST", 1},
  };
  for (const auto& [name, count] : asked) EXPECT_EQ(sent[name], count) << name;
  EXPECT_GE(sent["CLIENT_TO_LOGIC_PACKAGE_INFO"], 1);
  EXPECT_EQ(server.Unexpected<UnionCharTotemInfoReq>(), 0) << "a role of no guild has no totem";
}

// A body stays where it fell: a path that the server sends for it meanwhile does not get it up.
TEST_F(LivingWorld, ADeadCreatureTakesNoPath) {
  EmptyTheMap();
  CreaturesCreateData batch;
  AddMonster(batch, 6001, kBoar);
  Create(batch);
  const Ref<Actor> boar = Find(6001);
  boar->ToDead();
  const Vec3 fell = boar->GetPosition();
  Push(Move(6001, fell, {fell, fell + Vec3(4, 0, 0)}));
  server.Settle();
  RunSeconds(1);
  EXPECT_TRUE(boar->IsDead());
  EXPECT_EQ(boar->GetCurrentState(), enumActorState::DEAD);
  EXPECT_NEAR(GroundDistance(boar, fell), 0, 0.01f);
}

}  // namespace
}  // namespace kelm
