#include "config/ConfigMgr.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Chat.h"
#include "config/tables/Effect.h"
#include "config/tables/Map.h"
#include "config/tables/Move.h"
#include "config/tables/Npc.h"
#include "config/tables/Skill.h"
#include "config/tables/Teleport.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "features/tasks/npc/NpcLogic.h"
#include "hud/loading/LoadingMgr.h"
#include "protocol/World.h"
#include "resources/ABResMgr.h"
#include "tests/support/Errors.h"
#include "tests/support/MapTest.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/navigation/Waypoints.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/scripts/SceneBase.h"
#include "world/scene/teleport/SceneTeleMgr.h"
#include "world/scene/teleport/SceneTeleport.h"
#include "world/scene/triggers/EffectTrigger.h"
#include "world/scene/triggers/TriggerScript.h"

namespace kelm {

class CountedScene : public SceneBase {
 public:
  bool Init() override { return ++running; }
  bool UnInit() override { return --running; }

  static inline int running = 0;
};
COMPONENT(CountedScene, SceneBase);

namespace {

using testing::HasSubstr;

constexpr int kTownGate = 230100001;

using SceneLoading = MapTest;

TEST_F(SceneLoading, TheServerAndTheListenersHearOfEachMapOnce) {
  int events = 0;
  float bar = 0;
  // While the bar moves, frames need not wait for the display.
  bool unpaced = true;
  GameEvent::Inst().AddEventListener(enumGameEvent::SceneLoad, [&] { ++events; });
  LoadingMgr::Inst().SetProgressValue += [&](float value) {
    EXPECT_GE(value, std::exchange(bar, value));
    if (value > 0) unpaced &= Application::IsUnpaced();
  };
  ConfigMgr::GetMapMapCfg(kTown)->mapInitScript = "CountedScene";

  Enter(kTown);
  EXPECT_EQ(bar, 1);
  EXPECT_TRUE(unpaced);
  EXPECT_FALSE(Application::IsUnpaced());
  EXPECT_EQ(CountedScene::running, 1);
  EXPECT_FALSE(scene.LoadScene(kTown, true));
  bar = 0;
  Enter(kField);
  EXPECT_EQ(CountedScene::running, 0);
  EXPECT_EQ(scene.lastSceneID, kTown);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(server.Unexpected(kLoaded), 2);
}

TEST_F(SceneLoading, TheNewestRequestWins) {
  scene.LoadScene(kTown, true);
  EXPECT_FALSE(scene.LoadScene(kField, true));
  Enter(kTown);
  EXPECT_EQ(scene.m_sceneID, kTown);

  scene.LoadScene(kField, true);
  Enter(kTown);
  EXPECT_EQ(scene.lastSceneID, kField);
  EXPECT_EQ(Scene::Active()->Name(), "town");
  EXPECT_EQ(server.Unexpected(kLoaded), 2);
}

TEST_F(SceneLoading, AMapWithoutARowChangesNothing) {
  scene.LoadScene(kTown, true);
  Enter(4711);
  EXPECT_TRUE(Logged("map 4711 cannot be loaded"));
  EXPECT_FALSE(scene.LoadScene(4712, true));
  EXPECT_TRUE(Logged("map 4712"));
  EXPECT_EQ(scene.m_sceneID, kTown);
  EXPECT_TRUE(scene.canLogic);
}

TEST_F(SceneLoading, ItEndsWithoutSceneMeshAndScript) {
  ConfigMgr::Inst().MapMap.Put({.mapId = 7, .mapResources = "nowhere", .mapInitScript = "Camera"});
  Enter(7);
  EXPECT_TRUE(Logged("load navmesh fail"));
  EXPECT_TRUE(Logged("The start-up script of scene 7 was not added"));
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(">>>>>>>scene prog=")));
  server.Expect(kLoaded);
}

// A map need not have waypoints, so their absence is no error; an asset missing after the map's load is one again.
TEST_F(SceneLoading, AfterAMapsLoadAMissingAssetIsAnErrorAgain) {
  Enter(kTown);
  bool done = false;
  ABResMgr::inst->load_async("Nowhere/nothing", false,
                             [&](float, bool complete, const hres&, errcode) { done |= complete; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(Logged("asset not founded:nowhere/nothing"));
}

// Once the bar is full the new map is drawn behind it for a moment, so that its first frames on show come smoothly.
TEST_F(SceneLoading, AFullBarDrawsTheMapBehindIt) {
  float bar = 0;
  LoadingMgr::Inst().SetProgressValue += [&](float value) { bar = value; };
  const auto drawn = [] {
    const Ref<Node> node = Scene::FindNode("Camera");
    const Ref<Camera> camera = node ? node->GetComponent<Camera>() : nullptr;
    return camera && camera->IsEnabled();
  };
  ASSERT_TRUE(scene.LoadScene(kTown, true));
  ASSERT_TRUE(RunUntil([&] { return bar == 1 && (drawn() || scene.IsLoadComplete()); }));
  EXPECT_FALSE(scene.IsLoadComplete());
  EXPECT_TRUE(drawn());
  FinishLoading();
}

// Each map brings its own roads for the long walks, in place of the last map's.
TEST_F(SceneLoading, EachMapBringsItsOwnRoads) {
  for (const auto& [map, x, z] : {std::tuple(kTown, 48, 60), std::tuple(kField, 22, 60)}) {
    Enter(map);
    ASSERT_TRUE(Waypoints::has_data()) << map;
    const Vec3 first = Waypoints::get_pointpos(0);
    EXPECT_NEAR(first.x, x, 1) << map;
    EXPECT_NEAR(first.z, z, 1) << map;
  }
}

// A load cancelled while it looks for the map's roads, whose absence is no error, leaves missing assets errors again.
TEST_F(SceneLoading, ALoadCancelledAmongTheRoadsLeavesAMissingAssetAnError) {
  scene.LoadScene(kTown, true);
  ASSERT_TRUE(RunUntil([] { return !ABResMgr::log_err_when_asset_not_found; }));
  scene.CancelSceneProgress();
  server.Expect(kLoaded);
  bool done = false;
  ABResMgr::inst->load_async("Nowhere/nothing", false,
                             [&](float, bool complete, const hres&, errcode) { done |= complete; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(Logged("asset not founded:nowhere/nothing"));
}

// A load cancelled while it looks for the map's roads gives the frames back their pace, and leaves the roads that
// arrive after it untaken.
TEST_F(SceneLoading, ALoadCancelledAmongTheRoadsIsPacedAgainAndTakesNoRoadsThatArriveAfter) {
  scene.LoadScene(kTown, true);
  ASSERT_TRUE(RunUntil([] { return !ABResMgr::log_err_when_asset_not_found; }));
  ASSERT_FALSE(Waypoints::has_data());
  ASSERT_TRUE(Application::IsUnpaced());
  scene.CancelSceneProgress();
  EXPECT_FALSE(Application::IsUnpaced());
  server.Expect(kLoaded);
  bool done = false;
  ABResMgr::inst->load_async("Waypoints/town", false,
                             [&](float, bool complete, const hres&, errcode) { done |= complete; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  RunFrames(2);
  EXPECT_FALSE(Waypoints::has_data());
}

TEST_F(SceneLoading, ACancelledLoadRunsItsScriptOnceAndLetsTheNextBegin) {
  ConfigMgr::GetMapMapCfg(kTown)->mapInitScript = "CountedScene";
  scene.LoadScene(kTown, true);
  ASSERT_TRUE(RunUntil([] { return CountedScene::running > 0; }));
  scene.CancelSceneProgress();
  EXPECT_EQ(CountedScene::running, 1);
  server.Expect(kLoaded);
  EXPECT_TRUE(scene.LoadScene(kField, true));
  FinishLoading();
}

TEST_F(SceneLoading, AMapOnTheSameSceneLoadsInsideTheCall) {
  Enter(kTown);
  server.Expect(kLoaded);
  ConfigMgr::Inst().MapMap.Put({.mapId = 7, .mapResources = "town", .reviveTime = 10});
  EXPECT_FALSE(scene.LoadScene(7, true));
  EXPECT_TRUE(scene.canLogic);
  server.Expect(kLoaded);

  scene.deadTime = ServerClock::CurTime() - 4;
  EXPECT_EQ(scene.reliveTime(), 6);
  EXPECT_EQ(scene.reliveTime(), 10);
}

class Transfers : public MapTest {
 protected:
  Transfers() { Enter(kTown); }
};

TEST_F(Transfers, ATeleporterFiresInItsCircleAndThenRests) {
  SceneTeleMgr& teleporters = SceneTeleMgr::Inst();
  // The town's gate to the fields; the Guildhold's gate asks for a guild.
  constexpr int kGuildhold = 210189001;
  const Ptr<SceneTeleport> gate =
      teleporters.m_teles.Find([](const Ptr<SceneTeleport>& tele) { return tele->toMapId != kGuildhold; });
  ASSERT_TRUE(gate);
  teleporters.CheckTransMap(gate->pos + kLeft * 51.0f);
  EXPECT_FALSE(gate->m_transform->IsActiveSelf());
  teleporters.CheckTransMap(gate->pos + kLeft * 2.0f);
  EXPECT_TRUE(gate->m_transform->IsActiveSelf());
  EXPECT_FALSE(scene.hasSendCMD());

  for (int step = 0; step < 3; ++step) teleporters.CheckTransMap(gate->pos + Vec3(1, 20, 0));
  const auto request = server.Expect<TransSceneReq>();
  EXPECT_EQ(request.typeId(), 1u);
  EXPECT_EQ(request.instanceId(), kTownGate);
  EXPECT_FALSE(request.has_dstPos());
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
  EXPECT_FALSE(teleporters.CheckTransMap(gate->pos)) << "while it rests, a step there is a step like any other";
}

// As the map's teleporters go, each hands its model back to be used again, rather than letting it go with itself.
TEST_F(Transfers, TheTeleportersGiveTheirModelsBackAsTheyGo) {
  const Ptr<SceneTeleport> gate = SceneTeleMgr::Inst().m_teles.First();
  ASSERT_TRUE(gate);
  const auto model = [&] {
    for (const Ref<Node>& child : gate->m_transform->Children()) {
      if (child->Name() != "label") return child;
    }
    return Ref<Node>();
  };
  ASSERT_TRUE(RunUntil([&] { return bool(model()); }));
  const Ref<Node> kept = model();
  SceneTeleMgr::Inst().InitScene(nullptr);
  EXPECT_FALSE(gate->m_transform);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->IsActiveSelf()) << "parked until the next use";
}

TEST_F(Transfers, AnUnansweredOneIsExcusedAndThenGivenUp) {
  scene.TryToSceneBorn(kField, TransferType::Free, false);
  EXPECT_TRUE(server.Expect<TransSceneReq>().has_dstPos());
  EXPECT_FALSE(scene.isTranSceneCompleteAndNotSendCmd());
  EXPECT_EQ(player.Alert(), "");
  RunSeconds(2);
  EXPECT_TRUE(scene.hasSendCMD());
  EXPECT_THAT(player.Alert(), HasSubstr("longer than usual"));
  RunSeconds(3);
  EXPECT_FALSE(scene.hasSendCMD());
}

// The map that a transfer asked for ends the wait as it loads, so that the next transfer may go at once.
TEST_F(Transfers, TheMapThatATransferAskedForEndsItsWait) {
  scene.TryToSceneBorn(kField, TransferType::Free, false);
  server.Expect<TransSceneReq>();
  ASSERT_TRUE(scene.hasSendCMD());
  Enter(kField);
  EXPECT_FALSE(scene.hasSendCMD());
}

TEST_F(Transfers, InstancesAndTheGuildMapRefuse) {
  ConfigMgr::Inst().MapMap.Put({.mapId = SceneMgr::kGuildMap, .mapResources = "field"});
  EXPECT_TRUE(scene.TrySendToChange(SceneMgr::kGuildMap, kOne, true));
  EXPECT_THAT(player.Alert(), HasSubstr("guild"));
  scene.mapConfig->mapInitScript = "DuplicateScene";
  EXPECT_FALSE(scene.TrySendToChange(kField, kOne, true));
  EXPECT_FALSE(scene.hasSendCMD());
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);

  EXPECT_TRUE(scene.TrySendToChange(kOne));
  EXPECT_EQ(server.Expect<TransSceneReq>().typeId(), 2u);
}

TEST_F(Transfers, AMapWithoutABornPointIsEnteredAtItsScenePoint) {
  ConfigMgr::Inst().MapMap.Put({.mapId = 7, .mapResources = "field"});
  ConfigMgr::Inst().MoveMove.Put({.mapId = 7, .taskx = 1250});
  ConfigMgr::Inst().MoveMove.Put({.mapId = SceneMgr::kFallbackMap, .taskx = 3050});
  EXPECT_FALSE(scene.TryToSceneBorn(7, TransferType::Free, false));
  EXPECT_TRUE(scene.TryToSceneBorn(7, TransferType::Free, true));
  EXPECT_EQ(server.Expect<TransSceneReq>().dstPos().x(), 12.5f);

  scene.loadByUnAsset();
  const auto fallback = server.Expect<TransSceneReq>();
  EXPECT_EQ(fallback.instanceId(), SceneMgr::kFallbackMap);
  EXPECT_EQ(fallback.dstPos().x(), 30.5f) << "the fallback map's own point";
}

// A map is entered at the born point of the player's own camp.
TEST_F(Transfers, AMapIsEnteredAtTheBornPointOfThePlayersCamp) {
  constexpr int kEmbattledField = 210105003;
  ConfigMgr::GetTeleportBornCfg(8000001)->camp = 1;
  ConfigMgr::GetTeleportBornCfg(8000002)->camp = 2;
  for (const auto& [camp, z] : {std::pair(2, 36), std::pair(1, 12)}) {
    GameData::playerProperty()->set_campID(camp);
    ASSERT_TRUE(scene.TryToSceneBorn(kEmbattledField, TransferType::Free, false)) << camp;
    EXPECT_NEAR(server.Expect<TransSceneReq>().dstPos().z(), z, 1) << camp;
  }
}

// A random journey goes more than five metres, and never to beside a teleporter.
TEST_F(Transfers, ARandomJourneyGoesSomeWayAndNotBesideATeleporter) {
  // By the square's west side, where many of the draws fall.
  const Vec3 here{46.5f, 0, 63.5f};
  GameData::playerProperty()->position = here;
  Random::Seed(5);
  for (int journey = 0; journey < 50; ++journey) {
    const Vec3 point = scene.GetRandomPoint();
    EXPECT_GT(Distance(point, here), 5) << journey;
    EXPECT_FALSE(scene.IsAroundAnyTele(point)) << journey;
  }
  // On a map with no area that allows one, the journey stays where the player stands.
  constexpr int kGuildhold = 210189001;
  Enter(kGuildhold);
  GameData::playerProperty()->position = here;
  EXPECT_EQ(scene.GetRandomPoint(), here);
}

// A random journey ends in an area that allows it (the square, the farm: not the keep), away from the teleporters.
TEST_F(Transfers, ARandomPlaceIsInAnAreaThatAllowsItAwayFromTheTeleporters) {
  EXPECT_TRUE(scene.IsInTeleportableArea({60, 0, 60}));
  EXPECT_TRUE(scene.IsInTeleportableArea({30, 0, 41}));
  EXPECT_FALSE(scene.IsInTeleportableArea({60, 0, 98}));
  Random::Seed(3);
  int allowed = 0;
  for (int draw = 0; draw < 20; ++draw) {
    const Vec3 place = MapMgr::Inst().GetRandomWalkablePoint();
    allowed += scene.IsInTeleportableArea(place) && !scene.IsAroundAnyTele(place);
  }
  // Each place is drawn again up to twenty times, after which the last is taken.
  EXPECT_GE(allowed, 18);
  ConfigMgr::GetTeleportTeleportCfg(kTownGate)->trigRange = 10000;  // every place lies by the gate
  const Ref<IMap> map = MapMgr::Inst().GetCurrentMap();
  Random::Seed(7);
  Vec3 last;
  for (int draw = 0; draw <= 20; ++draw) last = map->GetRandomPoint();
  Random::Seed(7);
  EXPECT_EQ(MapMgr::Inst().GetRandomWalkablePoint(), last);
}

// Where the own camp has no way, a way through another camp's gate is better than none.
TEST_F(Transfers, AWayThroughAnotherCampsGateIsBetterThanNone) {
  MapFindCross& router = MapFindCross::Inst();
  router.InitMapData();
  ConfigMgr::GetTeleportTeleportCfg(kTownGate)->camp = 2;
  List<int> gates;
  for (const Ref<Anode>& node : router.find(kTown, {60, 0, 60}, kField, {33, 0, 57}, 1)) gates.Add(node->x);
  EXPECT_THAT(gates, testing::Contains(kTownGate));
}

// From the refuge the town lies behind its own gate or through the stockade: a way takes the gates of the player's
// own camp, and passes over another camp's while a way without them is there.
TEST_F(Transfers, AWayTakesTheGatesOfThePlayersOwnCamp) {
  constexpr int kRefuge = 210107001;
  constexpr int kRefugeToTown = 230100003, kRefugeToStockade = 230192002;
  MapFindCross& router = MapFindCross::Inst();
  router.InitMapData();
  ConfigMgr::GetTeleportTeleportCfg(kRefugeToTown)->camp = 1;
  ConfigMgr::GetTeleportTeleportCfg(kRefugeToStockade)->camp = 2;
  for (const auto& [camp, gate] : {std::pair(1, kRefugeToTown), std::pair(2, kRefugeToStockade)}) {
    const AStar::Nodes& way = router.find(kRefuge, {30, 0, 30}, kTown, {60, 0, 60}, camp);
    ASSERT_FALSE(way.IsEmpty()) << camp;
    EXPECT_EQ(way.First()->x, gate) << camp;
  }
}

// A gate that leads to no map is marked on the minimap unless its row hides it.
TEST_F(Transfers, AGateToNoMapIsMarkedUnlessItsRowHidesIt) {
  const Ptr<PlacedTeleporter> placed = SceneJsonMgr::Inst().GetTele(kTownGate);
  ASSERT_TRUE(placed);
  ConfigMgr::GetTeleportTeleportCfg(kTownGate)->toSceneID = 0;
  const auto marks = [] {
    const Ref<Node> markers = Scene::FindNode("sp2dTeleport");
    return markers ? markers->ChildCount() : 0;
  };
  List<Ptr<SceneTeleport>> gates;
  for (const int hidden : {0, 1}) {
    ConfigMgr::GetTeleportTeleportCfg(kTownGate)->minimapDisable = hidden;
    const int before = marks();
    gates.Add(New<SceneTeleport>())->SetTele(placed);
    EXPECT_EQ(marks() - before, 1 - hidden) << hidden;
  }
}

// A way that flies to its target asks the server to set the player down at the target itself.
TEST_F(Transfers, AWayThatFliesToItsTargetAsksToBeSetDownThere) {
  MapFindCross& router = MapFindCross::Inst();
  router.InitMapData();
  ASSERT_TRUE(router.StartMap(kField, {33, 0, 57}, enumCallModule::None, MapFindCross::kFlyToTarget));
  const auto request = server.Expect<TransSceneReq>();
  EXPECT_EQ(request.instanceId(), static_cast<uint32_t>(kField));
  EXPECT_EQ(request.dstPos().x(), 33);
  EXPECT_EQ(request.dstPos().z(), 57);
}

// The wait for a revival counts from the death that the server reports; one that has run out starts afresh.
TEST_F(Transfers, TheWaitForARevivalCountsFromTheReportedDeath) {
  scene.mapConfig->reviveTime = 10;
  const uint32_t now = ServerClock::CurTime();
  const auto waitAfter = [&](uint32_t seconds) {
    scene.deadTime = now - seconds;
    return scene.reliveTime();
  };
  EXPECT_EQ(waitAfter(3), 7);
  EXPECT_EQ(waitAfter(9), 1);
  EXPECT_EQ(waitAfter(10), 10);
  EXPECT_EQ(scene.reliveTime(), 10) << "no death told";
}

// Of a map's NPCs, only one with the wayfinder's sign carries the player on.
TEST_F(Transfers, OnlyAWayfinderIsATeleportNpc) {
  const Ptr<PlacedNpc> npc = SceneJsonMgr::Inst().GetTeleNPC(kTown, 1);
  ASSERT_TRUE(npc);
  EXPECT_EQ(npc->conf->sign, 1) << npc->conf->npcID;
}

// A way to another map leads to the wayfinder of the player's own camp there.
TEST_F(Transfers, AWayToAWayfinderGoesToOneOfThePlayersCamp) {
  const Ptr<PlacedNpc> finn = SceneJsonMgr::Inst().GetTeleNPC(kField, 1);
  ASSERT_TRUE(finn);
  finn->conf->npcCamp = 1;
  GameData::playerProperty()->set_campID(1);
  EXPECT_EQ(scene.TryTobyNpc(kField, SceneMgr::kOwnCamp), finn);
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 1);
}

// A way to another map's wayfinder is asked for from the open world, and refused from an instance.
TEST_F(Transfers, AWayToAWayfinderIsRefusedFromAnInstance) {
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  ASSERT_TRUE(SceneJsonMgr::Inst().GetTeleNPC(kField, 1));
  EXPECT_FALSE(scene.TryTobyNpc(kField, SceneMgr::kOwnCamp));
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
}

TEST_F(Transfers, FromAnInstanceAMapWithoutABornPointIsRefused) {
  ConfigMgr::Inst().MapMap.Put({.mapId = 7, .mapResources = "field"});
  ConfigMgr::Inst().MoveMove.Put({.mapId = 7, .taskx = 1250});
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  EXPECT_FALSE(scene.TryToSceneBorn(7, TransferType::Free, true));
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
}

using Effects = Transfers;

TEST_F(Effects, TheyRunByIdListAndBuff) {
  constexpr int kIntoTheKeep = 280100002;
  EXPECT_TRUE(EffectTrigger::execTrigger(kIntoTheKeep, false));
  EXPECT_FALSE(EffectTrigger::execTrigger(4711));
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);

  EffectTrigger::execTrigger("4711,,x, 280100002 ");
  EXPECT_EQ(server.Expect<TransSceneReq>().dstPos().z(), 98);
  ConfigMgr::Inst().SkillBuff.Put({.stateBagID = 1, .effect = {{1, "280100002"}, {500, "280100002,"}}});
  EffectTrigger::execBuff(1);
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 1);
}

// An effect plants a herb that the server does not know of, inside the area that it names.
// A map's effect that carries the player to an area goes even from an instance: it is the place's own way out.
TEST_F(Effects, ATransportToAnAreaLeavesEvenAnInstance) {
  constexpr int kFieldPond = 240100005, kToThePond = 4711, kAreaTransport = 119;
  ConfigMgr::Inst().EffectEffect.Put(
      {.effectId = kToThePond, .effectType = kAreaTransport, .eparam = {kFieldPond, 0, 0, 0, 0}});
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  EXPECT_TRUE(EffectTrigger::execTrigger(kToThePond));
  EXPECT_EQ(server.Expect<TransSceneReq>().instanceId(), static_cast<uint32_t>(kField));
}

TEST_F(Effects, AHerbIsPlantedInsideItsArea) {
  constexpr int kHerbOnTheFarm = 280100003, kMoonpetal = 260100001, kMillFarm = 240100003;
  ASSERT_TRUE(EffectTrigger::execTrigger(kHerbOnTheFarm));
  const List<Ref<NormalThings>> things = ThingsResourceMgr::Inst().NormalThingsList();
  ASSERT_EQ(things.Count(), 1);
  EXPECT_EQ(things[0]->configID, kMoonpetal);
  EXPECT_EQ(things[0]->serverID, 0u);
  EXPECT_TRUE(AreaUtils::isInArea(SceneJsonMgr::Inst().GetArea(kMillFarm), things[0]->GetPosition()));
}

TEST_F(Effects, NoTypeStumblesOverWhatIsMissing) {
  for (int type = 100; type <= 120; ++type) EffectTrigger::execTest(type, 4711, 4711, 0, 0);
  EXPECT_TRUE(Logged("no monster of npc id=4711"));
}

// A scripted talk finds its speakers among the NPCs, or among the monsters, as its kind says. A piece that names no
// speaker is passed over, and only a monsters' talk logs it.
TEST_F(Effects, ATalkFindsItsSpeakersAmongNpcsOrMonsters) {
  constexpr int kElder = 140100001, kBoar = 150100001;
  ConfigMgr::Inst().ChatInformation.Put({.id = 7, .type = 2, .content = "140100001=Well met.&stray&150100001=Grr."});
  for (const auto [type, speaker, npcs] : {std::tuple{106, kElder, true}, {113, kBoar, false}}) {
    EffectTrigger::execTest(type, speaker, 7, 0, 0);
    EXPECT_EQ(TakeErrors().size(), npcs ? 0u : 1u) << type;
    const List<Ptr<TaskMsg>>& lines = NpcLogic::Inst().effectTalk;
    ASSERT_EQ(lines.Count(), 2) << type;
    EXPECT_EQ(bool(lines[0]->npc), npcs) << type;
    EXPECT_EQ(bool(lines[1]->monster), !npcs) << type;
    EXPECT_FALSE(lines[0]->monster || lines[1]->npc) << type;
  }
}

TEST_F(Effects, LivingOnesEndByIdByTypeAndWithTheMap) {
  const auto first = EffectTrigger::AddComponent<TriggerScript>(1, 107);
  const auto second = EffectTrigger::AddComponent<TriggerScript>(2, 108);
  const auto third = EffectTrigger::AddComponent<TriggerScript>(3, 109);
  EffectTrigger::Remove("1,9");
  EXPECT_TRUE(!first && second);
  EffectTrigger::RemoveType(108);
  EXPECT_TRUE(!second && third);
  scene.LoadScene(kField, true);
  EXPECT_FALSE(third);
}

}  // namespace
}  // namespace kelm
