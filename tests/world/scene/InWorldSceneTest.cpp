// What the scene does with a real main player in it.
#include "config/ConfigMgr.h"
#include "config/tables/Chat.h"
#include "config/tables/Effect.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/minimap/MapTravel.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Arena.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "resources/ABResMgr.h"
#include "resources/bundles/BundleRecord.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIStack.h"
#include "update/SubPackageMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/presentation/HideTreeWhenBossShow.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"
#include "world/scene/triggers/ActorFollow.h"
#include "world/scene/triggers/EffectTrigger.h"
#include "world/scene/triggers/TareaGuide_116.h"

namespace kelm {
namespace {

// Inside an instance the teleport circle sends nobody away: its teleport stops the player's walk and asks nothing.
TEST_F(Walking, InAnInstanceTheCirclesTeleportStopsTheWalkAndAsksNothing) {
  constexpr int kField = 100002;
  ConfigMgr::GetMapMapCfg(SceneMgr::Inst().m_sceneID)->mapInitScript = "DuplicateScene";  // the town as an instance
  ASSERT_TRUE(moves.Map_Search(hero->GetPosition() + Vec3(10, 0, 0), hero));
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->IsMove());
  player.Open(WinID::TeleportCircle, New<TeleportCircleParam>());
  player.Window<TeleportCircleUIMgr>(WinID::TeleportCircle)->Choose(ConfigMgr::GetMapMapCfg(kField));
  player.Tap("Teleport");
  EXPECT_FALSE(player.Shows(WinID::TeleportCircle));
  RunFrames(2);
  EXPECT_FALSE(hero->IsMove());
  server.Settle();
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
}

// A cart out of sight is walked to where it was said to stand.
TEST_F(Walking, AWalkToACartOutOfSightGoesWhereItStood) {
  constexpr uint64_t kUnseenCart = 4242;
  const Vec3 there = hero->GetPosition() + Vec3(10, 0, 0);
  ASSERT_TRUE(MapFindCross::Inst().StartEscort(SceneMgr::Inst().m_sceneID, there, kUnseenCart));
  RunSeconds(1);
  EXPECT_LT(GroundDistance(hero->GetPosition(), there), 8) << "the player sets off";
  PlayerAction::Reset(true);
}

// A cart out of sight on no map that the player knows of is asked for, and the walk waits for the answer.
TEST_F(Walking, AWalkToACartOnNoKnownMapAsksWhereItIsFirst) {
  constexpr uint64_t kUnseenCart = 4242;
  const Vec3 here = hero->GetPosition();
  MapFindCross::Inst().StartEscort(0, here + Vec3(10, 0, 0), kUnseenCart);
  RunSeconds(1);
  EXPECT_LT(GroundDistance(hero->GetPosition(), here), 0.5f) << "the player stays";
  server.Expect(ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_GET_INFO);
  PlayerAction::Reset(true);
}

// While the player is asked about a map's missing bundles, the gate stays shut: a second transfer asked meanwhile
// sends nothing and is not awaited as sent.
TEST_F(InWorld, ASecondTransferWhileAMapsDownloadIsAskedAboutIsNotAwaited) {
  constexpr int kField = 100002;
  const BundleRecords bundles =
      ABResMgr::inst->getAssetAbsByRootRes(ConfigMgr::GetMapMapCfg(kField)->mapResources, true);
  ASSERT_FALSE(bundles.IsEmpty());
  std::vector<dirtype> kept;
  for (const Ptr<ab_rt>& bundle : bundles) kept.push_back(std::exchange(bundle->dt, dirtype::url));
  SubPackageMgr& rest = SubPackageMgr::Inst();
  rest.isMiniPackage = true;
  rest.PauseDownload(true);
  SceneMgr& scene = SceneMgr::Inst();
  for (int ask = 0; ask < 2; ++ask) {
    scene.TrySendToChange(kField, TransferType::Free, kZero, false);
    player.Settle();
    EXPECT_TRUE(player.Sees("More to download"));
    EXPECT_FALSE(scene.hasSendCMD()) << ask;
  }
  player.Tap("Close");
  server.Settle();
  EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0);
  for (size_t i = 0; i < kept.size(); ++i) bundles[i]->dt = kept[i];
}

// Every kind of way sets out at once: to a point, to another map's arrival, to a teleporter, to an NPC or his place,
// to a monster on another map, to a place of gathering and to an area.
TEST_F(Walking, EveryKindOfWaySetsOutAtOnce) {
  constexpr int kField = 100002;
  constexpr int kMillFarm = 240100003;
  constexpr int kEastGate = 230100001;
  constexpr int kRowan = 140100001;
  constexpr int kBoar = 150100001;
  constexpr int kMoonpetals = 260100001;
  constexpr int kWalk = MapFindCross::kWalk;
  MapFindCross& router = MapFindCross::Inst();
  const std::pair<const char*, std::function<bool()>> ways[] = {
      {"point",
       [&] {
         return router.StartMap(SceneMgr::Inst().m_sceneID, hero->GetPosition() + Vec3(6, 0, 0), enumCallModule::None,
                                kWalk);
       }},
      {"arrival", [&] { return router.StartMapBorn(kField, kWalk, 0); }},
      {"teleporter", [&] { return router.StartTele(kEastGate, kWalk, 0); }},
      {"npc", [&] { return router.StartNpc(kRowan, kWalk, 0); }},
      {"npc's place", [&] { return router.StartNpcPos(kRowan, kWalk); }},
      {"monster", [&] { return router.StartMonster(kBoar, enumMapFindCrossType::Monster, kWalk, 0); }},
      {"gathering", [&] { return router.StartCollect(kMoonpetals, kWalk); }},
      {"area", [&] { return router.StartArea(kMillFarm, kWalk, 0); }},
  };
  for (const auto& [way, start] : ways) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(start());
    EXPECT_TRUE(hero->IsMove());
    EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
    PlayerAction::Reset(true);
  }
}

// Back on an ordinary map from an instance, the arena's ranks are asked for only when the arena's window was the last
// one open before.
TEST_F(Walking, BackFromAnInstanceOnlyAnArenaGoerIsShownTheArenaAgain) {
  constexpr int kBarrow = 7200101;
  constexpr int kTown = 100001;
  const auto travel = [&](int map) {
    world.Transfer(map, {60, 0, 52});
    Await("the map",
          [&] { return IsInWorld() && SceneMgr::Inst().m_sceneID == map && SceneMgr::Inst().IsLoadComplete(); });
    server.Settle();
  };
  for (const bool fromTheArena : {false, true}) {
    SCOPED_TRACE(fromTheArena);
    travel(kBarrow);
    ArenaMgr::Inst().lastUIisArena = fromTheArena;
    travel(kTown);
    EXPECT_EQ(server.Unexpected<ProtoBuf::CWArenaRankInfoReq>(), fromTheArena ? 1 : 0);
  }
}

// In an NPC's close-up the gates leave the view with the other figures of the world, their models and their names
// with them.
TEST_F(InWorld, InAnNpcsCloseUpTheGatesAndTheirNamesAreOutOfView) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  ASSERT_TRUE(camera);
  List<Ref<Node>> gates;
  for (const Ref<Node>& node : SceneMgr::Inst().GetTransform()->Children()) {
    if (node->Name().starts_with("to_")) gates.Add(node);
  }
  ASSERT_FALSE(gates.IsEmpty());
  const auto parts = [](const Ref<Node>& gate) { return gate->GetComponentsInChildren<Renderer>(); };
  ASSERT_TRUE(RunUntil([&] { return !gates.Exists([&](const Ref<Node>& gate) { return parts(gate).Count() < 2; }); }))
      << "the gates' models";
  const auto drawn = [&] {
    return gates.Exists([&](const Ref<Node>& gate) {
      const Ref<Node> label = gate->FindInTree("label");
      return camera->DrawsLayer(gate->GetLayer()) || (label && camera->DrawsLayer(label->GetLayer())) ||
             parts(gate).Exists(
                 [&](const Ref<Renderer>& part) { return camera->DrawsLayer(part->GetNode()->GetLayer()); });
    });
  };
  EXPECT_TRUE(drawn());
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(140100002);
  ASSERT_TRUE(marta);
  NpcCameraMgr::Start(marta);
  RunFrames(2);
  EXPECT_FALSE(drawn());
  NpcCameraMgr::Stop();
  EXPECT_TRUE(drawn());
}

// A way chosen on the map in the midst of a talk ends the talk, and the player sets out.
TEST_F(InWorld, AWayChosenOnTheMapDuringATalkEndsTheTalkAndSetsOut) {
  constexpr int kMarta = 140100002;
  TalkTo(kMarta);
  ASSERT_TRUE(UIStack::Inst().ContainUIState(WinID::NPC));
  const Ref<Player> hero = GameData::player();
  MapTravel::StopAutomatic();
  MapTravel::Go({SceneMgr::Inst().m_sceneID, hero->GetPosition() + Vec3(6, 0, 0), enumMapFindCrossType::MapPoint});
  EXPECT_FALSE(UIStack::Inst().ContainUIState(WinID::NPC));
  EXPECT_TRUE(hero->IsMove());
}

// An area guide lays its arrows from one area of the map to another, and none where either lies on another map.
TEST_F(Walking, AnAreaGuideLaysArrowsOnlyBetweenAreasOfThisMap) {
  constexpr int kEastRoad = 240100004;
  constexpr int kMillFarm = 240100003;
  constexpr int kHuntersCamp = 240100005;
  const std::tuple<int, int, int, bool> guides[] = {
      {1, kEastRoad, kMillFarm, true}, {2, kEastRoad, kHuntersCamp, false}, {3, kHuntersCamp, kMillFarm, false}};
  for (const auto& [effect, from, to, laid] : guides) {
    TareaGuide_116::CreateAreaGuideArrow(effect, from, to, 4);
    EXPECT_EQ(SceneGuideMgr::Inst().Guides().Contains(effect), laid) << effect;
  }
}

// The town's own area guide lays its trail from the east bank, by the teleporter, to the market square, an arrow
// every 4 along the way, the last by the fountain at the square's centre.
TEST_F(Walking, TheTownsAreaGuideLaysItsTrailFromTheBankToTheSquare) {
  constexpr int kToTheSquare = 280100001;
  constexpr int kEastBank = 240100004;
  constexpr int kMarketSquare = 240100001;
  constexpr float kSpacing = 4;
  constexpr float kFountain = 2.75f;
  const auto centre = [](int area) { return sjo::asVector3(SceneJsonMgr::Inst().GetArea(area)->data->point.First()); };
  ASSERT_TRUE(EffectTrigger::execTrigger(kToTheSquare));
  const Ptr<SceneGuide> guide = SceneGuideMgr::Inst().Guides().GetOr(kToTheSquare);
  ASSERT_TRUE(guide);
  const List<Vec3>& arrows = guide->NewPoints();
  ASSERT_GE(arrows.Count(), 8);
  EXPECT_EQ(guide->Effects().Count(), arrows.Count());
  EXPECT_LT(GroundDistance(arrows.First(), centre(kEastBank)), 0.5f);
  EXPECT_LT(GroundDistance(arrows.Last(), centre(kMarketSquare)), kFountain + kSpacing + 1);
  for (int i = 1; i < arrows.Count(); ++i) EXPECT_LE(GroundDistance(arrows[i - 1], arrows[i]), kSpacing + 0.01f) << i;
}

// In a wooded plane the trees round a boss give way when it comes, and come back once it has gone.
TEST_F(Walking, InAWoodedPlaneTheTreesRoundABossGiveWayWhileItIsThere) {
  constexpr uint64_t kWoodedPlane = 560110332;
  const Ref<Actor> boar = Meet(world.AddMonster(150100001, hero->GetPosition() + Vec3(3, 0, 0)));
  ASSERT_TRUE(boar);
  const Ref<Node> wood = Node::Create("wood");
  const Ref<Node> tree = Node::Create("tree");
  tree->SetParent(wood);
  tree->SetPosition(boar->GetPosition() + Vec3(5, 0, 0));
  Node::Create("clearing")->AddComponent<HideTreeWhenBossShow>()->objects.Add(wood);
  GameData::Inst().m_playerProperty->plane_id = kWoodedPlane;
  SceneCameraMgr& cameras = SceneCameraMgr::Inst();
  cameras.setBoss(boar, 5);
  EXPECT_FALSE(tree->IsActiveSelf());
  cameras.setBoss(nullptr, 0);
  EXPECT_TRUE(tree->IsActiveSelf());
}

// A walk to a fight position, as the automatic fight makes, ends there and tells of its arrival once.
TEST_F(Walking, AWalkToAFightPositionEndsThereAndSaysSoOnce) {
  int arrivals = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::ArrivedFightPosition, [&](const Any&) { ++arrivals; });
  const Vec3 point = hero->GetPosition() + Vec3(6, 0, 0);
  ASSERT_TRUE(MapFindCross::Inst().Start(SceneMgr::Inst().m_sceneID, point, enumMapFindCrossType::FightPosition, 0, 0,
                                         false, enumCallModule::None, MapFindCross::kWalk));
  Await("the arrival", [&] { return arrivals > 0; });
  RunSeconds(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_LT(GroundDistance(hero->GetPosition(), point), 0.6f);
}

// A transfer straight to a target on another map that the way stops short of, as a boss's Go there asks while the
// main story's run takes the player between maps, lands that far short of it, and so not inside its body.
TEST_F(Walking, ADirectTransferToATargetToStopShortOfLandsThatFarShort) {
  constexpr int kField = 100002;
  const Vec3 lair{76, 0, 84};
  MapFindCross::testFly = true;
  ASSERT_TRUE(MapFindCross::Inst().Start(kField, lair, enumMapFindCrossType::MapPoint, 0, 4, false,
                                         enumCallModule::None, MapFindCross::kWalk));
  Await("the field", [] { return SceneMgr::Inst().m_sceneID == kField && SceneMgr::Inst().IsLoadComplete(); });
  MapFindCross::testFly = false;
  RunSeconds(1);
  const float apart = GroundDistance(hero->GetPosition(), lair);
  EXPECT_GT(apart, 3.5f) << "inside the target";
  EXPECT_LT(apart, 4.6f) << "not beside it";
}

// A cast across the field's shut gate, as a dash or a knock-back makes, stops before it as a walk does, and goes
// through once the gate has gone.
TEST_F(Walking, ACastStopsBeforeAShutGate) {
  constexpr int kField = 100002;
  constexpr Vec3 kBeforeTheGate{98, 0, 83}, kBehindIt{98, 0, 92};
  world.Transfer(kField, kBeforeTheGate);
  Await("the field's gate", [] {
    return IsInWorld() && SceneMgr::Inst().m_sceneID == kField && SceneMgr::Inst().IsLoadComplete() &&
           BlockMgr::Inst().GetCurrentMapBlock().Count() == 2;
  });
  const float stop = MapMgr::Inst().RayCastNearestEndPos(kBeforeTheGate, kBehindIt).z;
  EXPECT_TRUE(stop > 84 && stop < 87) << stop;
  BlockMgr::Inst().DisapperAllBlock();
  EXPECT_NEAR(MapMgr::Inst().RayCastNearestEndPos(kBeforeTheGate, kBehindIt).z, kBehindIt.z, 0.01f);
}

// A way by transit to another map offers the transfer at once, and its start says that it is under way.
TEST_F(Walking, AWayByTransitToAnotherMapIsUnderWayWithTheTransferOffered) {
  constexpr int kField = 100002;
  constexpr int kButtonTransit = 570130001;
  EXPECT_TRUE(MapFindCross::Inst().StartMapBorn(kField, MapFindCross::kTransit, 0));
  RunFrames(2);
  const auto offer = MainTipsMgr::Inst().mainBtnProgressParam();
  EXPECT_TRUE(offer && offer->btnType == kButtonTransit);
  PlayerAction::Reset(true);
  MainTipsMgr::Inst().CloseAll();
}

// A new way starts with no stop distance of its own, whatever the way before it had: a way to an area after one to a
// monster, which stops short by the monster's reach, goes all the way.
TEST_F(Walking, AWayToAnAreaAfterOneToAMonsterGoesAllTheWay) {
  constexpr int kBoar = 150100001;
  constexpr int kMillFarm = 240100003;
  MapFindCross& router = MapFindCross::Inst();
  ASSERT_TRUE(router.StartMonster(kBoar, enumMapFindCrossType::Monster, MapFindCross::kWalk, 0));
  PlayerAction::Reset(true);
  ASSERT_TRUE(router.StartArea(kMillFarm, MapFindCross::kWalk, 0));
  ASSERT_TRUE(RunUntil([] { return !PlayerAction::Has(PlayerAction::enum_mapfind); }, 120));
  const Vec3 point = sjo::asVector3(SceneJsonMgr::Inst().GetArea(kMillFarm)->data->point.First());
  EXPECT_LT(GroundDistance(hero->GetPosition(), point), 0.3f);
}

// A map's effect with a sound of its own plays it as it runs; one without plays none.
TEST_F(InWorld, AnEffectPlaysItsOwnSound) {
  constexpr int kIntoTheKeep = 280100002;
  constexpr int kChime = 580140073;
  const auto uiSounds = [] { return AudioMgr::Inst().group(AudioMgr::Type0_ui)._list.Count(); };
  const int before = uiSounds();
  EffectTrigger::execTrigger(kIntoTheKeep);
  EXPECT_EQ(uiSounds(), before);
  ConfigMgr::GetEffectEffectCfg(kIntoTheKeep)->effectAudio = kChime;
  EffectTrigger::execTrigger(kIntoTheKeep);
  EXPECT_EQ(uiSounds(), before + 1);
}

// Away from the born points, a map's arrival turns the camera as the camp's born point says and sets it at its own
// distance at once, though the walls of an alcove before had pulled it in. Its distance is read a frame after each
// arrival, since a prop behind the place pulls it in over the next few.
TEST_F(Walking, AnArrivalSetsTheCameraAtItsDistanceAtOnce) {
  SceneCameraMgr& cameras = SceneCameraMgr::Inst();
  const Ref<SceneLookAction> orbit = cameras.action();
  ASSERT_TRUE(orbit);
  const auto focus = [&] { return hero->GetPosition() + kUp * orbit->targetY; };
  const auto range = [&] { return Distance(focus(), orbit->looker->Position()); };
  StepTo(hero->GetPosition() + Vec3(8, 0, 8));
  cameras.LoadSceneFinished();
  RunFrames();
  const float own = range();
  const float bornYaw = orbit->getRotate().y;
  orbit->SetRotate(20, bornYaw + 180, 0);
  RunSeconds(1);
  // An alcove about the hero, walled behind and on both sides and roofed, which leaves the camera no way over or round;
  // it is open the way that the arrival turns the camera.
  const Vec3 back = Normalized(Flat(orbit->looker->Position() - focus()));
  const Vec3 side = Cross(kUp, back);
  for (const auto& [at, size] : {std::pair{back * 2.5f, Vec3(5, 6, 0.5f)},
                                 {side * 2.5f, Vec3(0.5f, 6, 5)},
                                 {-side * 2.5f, Vec3(0.5f, 6, 5)},
                                 {kUp * 1.5f, Vec3(6, 0.5f, 6)}}) {
    const Ref<Node> wall = Node::Create("wall");
    wall->SetLayer(Layer::kObstacle);
    wall->SetLocal(focus() + at, FromEuler(0, bornYaw, 0), size);
    wall->AddComponent<BoxCollider>();
  }
  RunSeconds(3);
  ASSERT_LT(range(), 3);
  cameras.LoadSceneFinished();
  RunFrames();
  EXPECT_NEAR(range(), own, 0.5f);
}

// A scripted talk stops the player where he walks, at rest, and tells the server that his path ends there.
TEST_F(Walking, AScriptedTalkStopsThePlayer) {
  constexpr int kElder = 140100001, kTalkType = 106, kLine = 7;
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .type = 2, .content = "140100001=Well met."});
  ASSERT_TRUE(moves.Map_Search(hero->GetPosition() + Vec3(10, 0, 0), hero));
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->IsMove());
  Sent<ActorMove>();
  EffectTrigger::execTest(kTalkType, kElder, kLine, 0, 0);
  EXPECT_EQ(NpcLogic::Inst().effectTalk.Count(), 1);
  EXPECT_FALSE(hero->IsMove());
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  const List<ActorMove> sent = Sent<ActorMove>();
  ASSERT_FALSE(sent.IsEmpty());
  EXPECT_TRUE(sent.Last().path().IsEmpty());
}

// A scripted talk in the midst of a roll under the joystick stops the player at once, roll and all.
TEST_F(Walking, AScriptedTalkStopsARollAtOnce) {
  constexpr int kElder = 140100001, kTalkType = 106, kLine = 7;
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .type = 2, .content = "140100001=Well met."});
  Steer(enumMoveRockerState::Forward);
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->TryRoll());
  RunFrames();
  ASSERT_TRUE(hero->InRoll());
  EffectTrigger::execTest(kTalkType, kElder, kLine, 0, 0);
  EXPECT_FALSE(moves.GetMove(hero));
}

// An effect of the player's action puts the main player in its state.
TEST_F(Walking, AnEffectOfThePlayersActionPutsThePlayerInItsState) {
  constexpr int kKneel = 4711;
  ConfigMgr::Inst().EffectEffect.Put(
      {.effectId = kKneel, .effectType = 102, .eparam = {static_cast<int>(enumActorState::COLLECT), 0, 0, 0, 0}});
  ASSERT_TRUE(EffectTrigger::execTrigger(kKneel));
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
  hero->ToIdle();
}

// An effect of an NPC's or a monster's action puts the one of that id in its state.
TEST_F(Walking, AnEffectOfAnNpcsOrAMonstersActionPutsItInItsState) {
  constexpr int kRowan = 140100001, kBoar = 150100001;
  const Ref<Actor> rowan = Meet(world.AddNpc(kRowan, hero->GetPosition() + Vec3(3, 0, 0)));
  const Ref<Actor> boar = Meet(world.AddMonster(kBoar, hero->GetPosition() + Vec3(-3, 0, 0)));
  ASSERT_TRUE(rowan && boar);
  using enum enumActorState;
  for (const auto& [type, id, actor, state] :
       {std::tuple{100, kRowan, rowan, COLLECT}, {101, kBoar, boar, ATTACK_IDLE}}) {
    EffectTrigger::execTest(type, static_cast<int>(state), id, 0, 0);
    EXPECT_EQ(actor->GetCurrentState(), state) << type;
  }
}

// The step that takes a teleporter does nothing else: a prompt on the main button stays until the map changes.
TEST_F(Walking, TheStepOntoATeleporterOnlyTakesIt) {
  constexpr int kTownGate = 230100001;
  const Ptr<PlacedTeleporter> gate = SceneJsonMgr::Inst().GetTele(kTownGate);
  ASSERT_TRUE(gate);
  MainTipsMgr::Inst().AddButtonId(MainBtnType::Mining, 7, {}, nullptr, 0);
  StepTo(sjo::asVector3(gate->data->pos));
  EXPECT_EQ(Sent<TransSceneReq>().Count(), 1);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), MainBtnType::Mining);
}

// A walk of the map that ends on a teleporter, as a tap on its place sends her, is taken on by it; one that only
// passes over it is not.
TEST_F(Walking, AMapWalkThatEndsOnATeleporterTakesIt) {
  constexpr int kTownGate = 230100001;
  const Ptr<PlacedTeleporter> gate = SceneJsonMgr::Inst().GetTele(kTownGate);
  ASSERT_TRUE(gate);
  const Vec3 pad = sjo::asVector3(gate->data->pos);
  const int town = SceneMgr::Inst().m_sceneID;
  StepTo(pad + Vec3(0, 0, -3));
  RunSeconds(1);
  Sent<TransSceneReq>();
  MapTravel::Go({town, pad + Vec3(0, 0, 3), enumMapFindCrossType::MapPoint});
  ASSERT_TRUE(ComesToRest(hero));
  ASSERT_LT(GroundDistance(hero->GetPosition(), pad + Vec3(0, 0, 3)), 1) << "the walk went elsewhere";
  EXPECT_TRUE(Sent<TransSceneReq>().IsEmpty()) << "a walk across the gate went through it";
  MapTravel::Go({town, pad, enumMapFindCrossType::MapPoint});
  EXPECT_TRUE(RunUntil([&] { return server.Unexpected(TransSceneReq::kRequest) > 0; }, 20))
      << "she stands " << GroundDistance(hero->GetPosition(), pad) << " m from the pad";
}

// A click on the ground walks there, and lets go of the task that the tracker had chosen.
TEST_F(Walking, AClickOnTheGroundWalksThere) {
  constexpr Vec2 kScreenCentre{640, 360};
  constexpr int kChosenTask = 42;
  const Vec3 goal = hero->GetPosition() + Vec3(4, 0, 0);
  RunSeconds(1);
  MainTrackerMgr::selectId(kChosenTask);
  player.TapAt(Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(goal)) - kScreenCentre);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
  RunSeconds(2);
  EXPECT_LT(GroundDistance(hero->GetPosition(), goal), 1);

  // One who follows another may not walk by himself: the click leaves him, and the task he has chosen, be.
  GameData::playerProperty()->stateKey.add(enumPlayerStateKey::Follow);
  MainTrackerMgr::selectId(kChosenTask);
  const Vec3 stood = hero->GetPosition();
  player.TapAt(Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(stood + Vec3(4, 0, 0))) - kScreenCentre);
  EXPECT_EQ(MainTrackerMgr::selectId(), kChosenTask);
  RunSeconds(1);
  EXPECT_LT(GroundDistance(hero->GetPosition(), stood), 0.1f);
}

// A click on the hero's own body, with nobody behind her but the ground, leaves her where she stands.
TEST_F(Walking, AClickOnTheHerosOwnBodyLeavesHerStanding) {
  constexpr Vec2 kScreenCentre{640, 360};
  RunSeconds(1);
  const Vec3 stood = hero->GetPosition();
  const Vec3 middle = stood + kUp * hero->colliderSize.y / 2.f;
  player.TapAt(Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(middle)) - kScreenCentre);
  RunSeconds(1);
  EXPECT_LT(GroundDistance(hero->GetPosition(), stood), 0.1f);
}

// Two quick clicks on an NPC walk up and talk, also when slow frames read the second click well after it happened:
// the clicks are timed as they came.
TEST_F(InWorld, TwoQuickClicksOnAnNpcTalkThoughSlowFramesReadThemLate) {
  constexpr int kRowan = 140100001;  // the elder, on the square
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const auto& creature : world.All(SandboxWorld::Kind::Npc)) {
    if (creature->configId == kRowan) world.CorrectPlayer(creature->position + Vec3(0, 0, 4));
  }
  // The town's people stand about the square, one of them where the hero now stands: they go, so that the clicks
  // are the elder's and nobody else's.
  for (const auto& other : world.All(SandboxWorld::Kind::Player)) {
    if (other->id != world.PlayerId()) world.Remove(other);
  }
  server.Settle();
  const auto rowan = [] { return ActorMgr::Inst().GetNPCbyId(kRowan); };
  Await("the elder's figure", [&] { return rowan() && rowan()->GetAnimator(); });
  const Ref<NPC> npc = rowan();
  LetTimePass(1);
  const Vec3 middle = npc->GetPosition() + kUp * npc->colliderSize.y / 2.f;
  const Vec2 body(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(middle));
  // Down, up, down and up within a third of a second, read one a frame in frames of four tenths.
  const double clicked = Clock::RealTime();
  Input::Post(MouseMoveEvent{body});
  for (const auto& [down, after] : {std::pair{true, 0.0}, {false, 0.05}, {true, 0.3}, {false, 0.35}})
    Input::Post(MouseButtonEvent{MouseButton::Left, down, clicked + after});
  for (int frame = 0; frame < 6; ++frame) FrameLoop::Step(0.4f);
  Await("the NPC's window", [&] { return player.Shows(WinID::NPC); });
}

// Beside Wren Ashby, whose stall stands by a house, a hero with her back to its wall has the camera in front of the
// wall: it comes in closer rather than standing inside the wall or beyond it, in the house.
TEST_F(InWorld, WithItsBackToAHouseTheCameraStaysInFrontOfTheWall) {
  constexpr int kWrenAshby = 240150136;
  TalkTo(kWrenAshby);
  player.Close(WinID::NPC);
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  const auto focus = [&] { return GameData::player()->GetPosition() + kUp * orbit->targetY; };
  // The nearest wall about her, at the height of the focus.
  std::optional<std::pair<Vec3, float>> nearest;
  for (int heading = 0; heading < 360; heading += 10) {
    const Vec3 way(std::sin(heading * kDegToRad), 0, std::cos(heading * kDegToRad));
    const auto hit = Physics::Raycast({focus(), way}, 12, Layer::Mask(Layer::kObstacle));
    if (hit && (!nearest || hit->distance < nearest->second)) nearest = {{way, hit->distance}};
  }
  ASSERT_TRUE(nearest) << "no house near Wren Ashby";
  const auto [way, reach] = *nearest;
  for (const float gap : {0.6f, 1.2f, 2.f}) {
    SandboxWorld::Of(server).CorrectPlayer(GameData::player()->GetPosition() + way * (reach - gap));
    server.Settle();
    orbit->SetRotate(20, HeadingOf(-way), 0);
    RunSeconds(3);
    const Vec3 camera = orbit->looker->Position();
    const float range = Distance(focus(), camera);
    const auto wall = Physics::Raycast({focus(), (camera - focus()) / range}, range, Layer::Mask(Layer::kObstacle));
    EXPECT_FALSE(wall) << "a wall " << gap << " behind her, the camera stands " << range << " back, "
                       << (wall ? range - wall->distance : 0) << " beyond the wall";
  }
}

// Wherever the hero stands about the square, Bram's stall and the houses by it among them, and whichever way the
// camera looks, the walls and the eaves above her leave the camera at its nearest distance or further: it never
// closes in on her head. Nearly everywhere it keeps a few metres, over a wall close behind or beside it, rather than
// stay on her back.
TEST_F(Walking, AboutTheSquareTheCameraKeepsItsNearestDistanceWhateverStandsBehind) {
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  ASSERT_TRUE(orbit);
  int places = 0;
  int close = 0;
  int hidden = 0;
  int views = 0;
  for (float x = 40; x <= 82; x += 1) {
    for (float z = 38; z <= 82; z += 1) {
      Vec3 at;
      if (!MapMgr::Inst().FindNearestPos({x, 0, z}, at, 0.05f)) continue;
      ++places;
      hero->SetPosition(at);
      for (float yaw = 0; yaw < 360; yaw += 30) {
        orbit->SetRotate(25, yaw, 0);
        orbit->validateNow();
        const float range = Distance(at + kUp * orbit->targetY, orbit->looker->Position());
        EXPECT_GE(range, orbit->minDistance - 0.01f) << "at " << at.x << " " << at.z << ", looking " << yaw;
        close += range < 3;
        ++views;
        // Nothing that stops the camera stands between it and her body, whichever way a ray meets it.
        const Vec3 body = at + kUp * (orbit->targetY / 4);
        const Vec3 eye = orbit->looker->Position();
        const float reach = Distance(body, eye);
        const Vec3 way = (eye - body) / reach;
        hidden += Physics::Raycast({body, way}, reach, Layer::Mask(Layer::kGround) | Layer::Mask(Layer::kObstacle))
                      .has_value() ||
                  Physics::Raycast({eye, -way}, reach, Layer::Mask(Layer::kGround) | Layer::Mask(Layer::kObstacle))
                      .has_value();
      }
    }
  }
  EXPECT_GT(places, 500);
  EXPECT_LT(close * 200, views) << close << " of " << views << " views nearer than 3 m";
  EXPECT_EQ(hidden, 0) << "of " << views << " views, a wall or a roof hides her body";
}

TEST_F(Walking, AFollowerKeepsUpUntilItsEffectIsRemoved) {
  constexpr int kFollow = 107;
  constexpr int kWolf = 150100002;
  EffectTrigger::execTest(kFollow, kWolf, 0, 0, 0);
  const Ref<Actor> follower = EffectTrigger::gcreat()->GetComponent<ActorFollow>()->actor;
  // In or out of a fight's stance, it runs to catch up and stands beside the player.
  const auto isIn = [&](enumActorState plain, enumActorState fighting) {
    return follower->GetCurrentState() == plain || follower->GetCurrentState() == fighting;
  };
  StepTo(hero->GetPosition() + Vec3(6, 0, 0));
  RunFrames(3);
  EXPECT_TRUE(isIn(enumActorState::RUN, enumActorState::ATTACK_RUN));
  RunSeconds(2);
  EXPECT_LT(GroundDistance(follower->GetPosition(), hero->GetPosition()), 1.5f);
  EXPECT_TRUE(isIn(enumActorState::IDLE, enumActorState::ATTACK_IDLE));
  EffectTrigger::RemoveType(kFollow);
  EXPECT_FALSE(follower);
}

// A talk with an NPC is reported to the server at most once in two seconds; other actions are never held back.
TEST_F(Walking, ATalkIsReportedAtMostOnceInTwoSeconds) {
  constexpr int kElder = 140100001;
  const auto reports = [&] { return Sent<CGOperateLimitActionReq>(); };
  reports();
  PlayerAction::actionsend(enumPlayerAction::npctalk, kElder);
  PlayerAction::actionsend(enumPlayerAction::npctalk, kElder);
  List<CGOperateLimitActionReq> sent = reports();
  ASSERT_EQ(sent.Count(), 1);
  EXPECT_EQ(sent[0].action_val(), static_cast<uint32_t>(kElder));
  PlayerAction::actionsend(enumPlayerAction::areain, 7);
  PlayerAction::actionsend(enumPlayerAction::areain, 7);
  EXPECT_EQ(reports().Count(), 2);
  LetTimePass(2);
  PlayerAction::actionsend(enumPlayerAction::npctalk, kElder);
  EXPECT_EQ(reports().Count(), 1);
}

}  // namespace
}  // namespace kelm
