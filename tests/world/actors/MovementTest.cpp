#include <gmock/gmock.h>

#include "combat/ActorSkill.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/skills/ISkill.h"
#include "combat/skills/SkillMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Audio.h"
#include "config/tables/Battlenpc.h"
#include "config/tables/Npc.h"
#include "core/GlobalSettings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptRuntime.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/tasks/npc/NpcBubble.h"
#include "hud/minimap/MapPoint.h"
#include "hud/minimap/MapTravel.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Combat.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Property.h"
#include "world/actors/Ride.h"
#include "world/actors/RoleVocation.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/actors/movement/MoveByRocker.h"
#include "world/actors/movement/MoveBySkill.h"
#include "world/actors/movement/MoveTargetEffect.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using State = enumMoveRockerState;
using Report = ActorRockerMove::Type;

constexpr auto kPositionReport = ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_POS_UPDATE;
constexpr int kElder = 140100001;
constexpr int kBoar = 150100001;
// The main screen's badge while the player walks a way of his own.
constexpr char kOnTheWay[] = "Finding the way";
// The road east of the square is level and clear.
const Vec3 kRoad{66, 0, 60};

class Movement : public Walking {
 protected:
  Movement() { hero->SetPosition(kRoad); }

  List<Report> Reports() {
    List<Report> types;
    for (const ActorRockerMove& report : Sent<ActorRockerMove>()) types.Add(report.moveType());
    return types;
  }
  float Travelled() const { return hero->GetPosition().x - kRoad.x; }
  static Ref<Effect> RollDust() {
    return EffectMgr::Inst().GetListUI<Effect>().Find(
        [](const Ref<Effect>& effect) { return effect->loadPath() == "Effect/Player/Common/Efx_roll_prepare"; });
  }
};

TEST_F(Movement, APathIsShortenedOrRefused) {
  const List<Vec3> path{kRoad, kRoad + Vec3(0.3f, 0, 0), kRoad + Vec3(0.4f, 0, 0)};
  EXPECT_FALSE(moves.Map_SetMoveData(path, hero, 0.5f));
  EXPECT_FALSE(moves.Map_SetMoveData({kRoad}, hero));
  EXPECT_FALSE(moves.Map_SetMoveData({kRoad, Vec3(NAN)}, hero));
  EXPECT_FALSE(moves.GetMove(hero));

  const Ref<MoveByMap> walk = moves.Map_SetMoveData(path, hero, 0.3f);
  EXPECT_EQ(walk->GetPathCount(), 2);
  EXPECT_NEAR(walk->target.x - kRoad.x, 0.1f, 0.001f);
  EXPECT_EQ(moves.Map_SetMoveData(path, hero), walk);
  EXPECT_FALSE(walk->isNew);

  // One stranded where no way leads faces the place he was sent to.
  hero->SetPosition(kRoad + Vec3(0, 0, -5000));
  hero->LookPoint(kRoad + Vec3(1, 0, -5000));
  EXPECT_FALSE(moves.Map_Search(kRoad, hero));
  EXPECT_GT(hero->forward().z, 0.99f);
  hero->SetPosition(kRoad);

  // A path refused while the player walks ends the walk, and the server hears of its end.
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(8, 0, 0), hero));
  RunSeconds(0.5f);
  Sent<ActorMove>();
  EXPECT_FALSE(moves.Map_SetMoveData({kRoad}, hero));
  const List<ActorMove> sent = Sent<ActorMove>();
  ASSERT_FALSE(sent.IsEmpty());
  EXPECT_TRUE(sent.Last().path().IsEmpty());
}

TEST_F(Movement, AServerPathOfAnyLengthIsWalkedAndOnlyItsEndReported) {
  List<Vec3> path;
  for (int i = 0; i <= 2000; ++i) path.Add(kRoad + Vec3(0.002f * i, 0, 0));
  hero->LookPoint(kRoad + kForward);
  ASSERT_TRUE(moves.Map_SetMoveData(path, hero, 0, true));
  EXPECT_GT(hero->forward().x, 0.99f) << "turned to the way as it is told";
  RunSeconds(0.5f);
  EXPECT_FALSE(player.Sees(kOnTheWay)) << "the server's walk is not the player's errand";
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_NEAR(Travelled(), 4, 0.01f);
  const List<ActorMove> sent = Sent<ActorMove>();
  ASSERT_EQ(sent.Count(), 1);
  EXPECT_TRUE(sent[0].path().IsEmpty());
}

// A path is walked on the ground, whatever height its points are given at.
TEST_F(Movement, APathIsWalkedOnTheGroundWhateverItsHeight) {
  ASSERT_TRUE(moves.Map_SetMoveData({kRoad - Vec3(0, 20, 0), kRoad + Vec3(8, -20, 0)}, hero, 0, true));
  RunSeconds(0.5f);
  ASSERT_GT(Travelled(), 1);
  EXPECT_NEAR(hero->GetPosition().y, kRoad.y, 0.1f);
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_NEAR(hero->GetPosition().y, kRoad.y, 0.1f);
}

// A walker turns at each bend of its way to face the next stretch.
TEST_F(Movement, AWalkerTurnsAtEachBendOfItsPath) {
  const List<Vec3> path{kRoad, kRoad + Vec3(2, 0, 0), kRoad + Vec3(2, 0, 3)};
  ASSERT_TRUE(moves.Map_SetMoveData(path, hero));
  RunSeconds(0.1f);
  EXPECT_GT(hero->forward().x, 0.99f);
  ASSERT_TRUE(RunUntil([&] { return hero->GetPosition().z > kRoad.z + 0.5f; }, 3));
  EXPECT_GT(hero->forward().z, 0.99f) << "turned at the bend";
}

TEST_F(Movement, AServerPathThatFailsDoesNotSilenceTheNext) {
  EXPECT_FALSE(moves.Map_SetMoveData({kRoad, kRoad}, hero, 0, true));
  Sent<ActorMove>();
  moves.Map_Search(kRoad + Vec3(5, 0, 0), hero);
  EXPECT_FALSE(server.Expect<ActorMove>().path().IsEmpty());
}

TEST_F(Movement, AFollowerMayNotSteerAndItsPathWaitsATick) {
  // A walk of his own first, so that the next walk may be handed the same mover.
  ASSERT_TRUE(moves.Map_Search(kRoad - Vec3(2, 0, 0), hero));
  ASSERT_TRUE(ComesToRest(hero));
  hero->SetPosition(kRoad);
  Sent<ActorMove>();

  GameData::playerProperty()->stateKey.add(enumPlayerStateKey::Follow);
  EXPECT_FALSE(hero->CanRockerMove(false));
  EXPECT_FALSE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, kRoad + Vec3(5, 0, 0), enumCallModule::None));
  EXPECT_EQ(player.Alert(), "") << "a route is refused quietly";
  EXPECT_FALSE(moves.Map_Search(kRoad + Vec3(5, 0, 0), hero)->isstart);
  EXPECT_EQ(player.Alert(), "") << "asked quietly";
  RunFrames(2);
  const List<ActorMove> told = Sent<ActorMove>();
  ASSERT_FALSE(told.IsEmpty()) << "the walk is told as it starts, a tick late";
  EXPECT_NEAR(told.First().path().Last().x(), kRoad.x + 5, 0.1f);
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_NEAR(Travelled(), 5, 0.1f);
  EXPECT_FALSE(hero->CanRockerMove(true));
  EXPECT_EQ(player.Alert(), "You are following your leader.");
}

// Taking the joystick, or a dash, wipes the route of a walk from the minimap.
TEST_F(Movement, SteeringOrADashWipesTheRouteFromTheMinimap) {
  for (const bool dash : {true, false}) {
    MapTravel::Go({100001, kRoad + Vec3(20, 0, 0), enumMapFindCrossType::MapPoint, 0});
    RunFrames(2);
    ASSERT_FALSE(MapPoint::Inst().GetPoints().IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return player.Sees(kOnTheWay); }, 1));
    const Ref<Node> route = MapPoint::Inst().miniRoot();
    ASSERT_TRUE(RunUntil([&] { return route->IsActiveSelf(); }, 1));
    if (dash) {
      moves.Skill_SetMoveData(hero, hero->GetPosition() + Vec3(0, 0, 3), 12);
    } else {
      Steer(State::Forward);
    }
    RunFrames(2);
    EXPECT_TRUE(MapPoint::Inst().GetPoints().IsEmpty()) << dash;
    // The joystick ends the errand at once: its route, its badge and its marker.
    if (!dash) EXPECT_FALSE(route->IsActiveSelf());
    if (!dash) EXPECT_FALSE(player.Sees(kOnTheWay));
    if (!dash) EXPECT_FALSE(MoveTargetEffect::inst()->GetNode()->IsActiveSelf());
    if (dash) ASSERT_TRUE(ComesToRest(hero, 2));
  }

  // The joystick takes the badge of any other errand off the main screen as well.
  moves.StopMove(hero, true, true, true);
  UIAutoEffectMgr::Inst().Add(UIAutoEffectMgr::AutoType::Mining);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Mining"); }, 1));
  Steer(State::Forward);
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Mining"));
}

// Up on the keep's terrace, the joystick's reports give the height the player stands at, not the square's.
TEST_F(Movement, TheJoysticksReportsCarryTheHeightOfRaisedGround) {
  hero->SetPosition({58, 4.5f, 94});
  RunFrames(2);
  const Vec3 start = hero->GetPosition();
  ASSERT_GT(start.y, 4);
  Sent<ActorRockerMove>();
  Steer(State::Forward, -kEast);
  RunSeconds(0.5f);
  const List<ActorRockerMove> reports = Sent<ActorRockerMove>();
  ASSERT_GE(reports.Count(), 2);
  EXPECT_NEAR(reports[0].currentPos().y(), start.y, 0.001f);
  for (const ActorRockerMove& report : reports) EXPECT_GT(report.currentPos().y(), 4);
}

TEST_F(Movement, TheJoystickReportsChangesAtOnceAndTheRestFiveTimesASecond) {
  Steer(State::Forward);
  RunSeconds(1);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::RUN);
  const float speed = hero->GetMoveSpeed();
  EXPECT_NEAR(Travelled(), speed, 0.3f);
  const List<ActorRockerMove> first = Sent<ActorRockerMove>();
  EXPECT_THAT(first.Count(), testing::AllOf(testing::Ge(5), testing::Le(8)));
  // The first goes out before the first step, from where the player stood.
  EXPECT_EQ(first[0].moveType(), Report::Up);
  EXPECT_NEAR(first[0].currentPos().x(), kRoad.x, 0.001f);
  EXPECT_NEAR(first[0].currentPos().y(), kRoad.y, 0.001f);
  EXPECT_NEAR(first[0].currentPos().z(), kRoad.z, 0.001f);
  for (const ActorRockerMove& report : first) {
    EXPECT_EQ(report.cid(), hero->GetActorId());
    EXPECT_FLOAT_EQ(report.currentRange(), kEast);
    EXPECT_FLOAT_EQ(report.speed(), speed);
    EXPECT_EQ(report.sceneid(), SceneMgr::Inst().m_sceneID);
  }

  Steer(State::Back, -kEast);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::WALK_BACK);
  const float turnedAt = Travelled();
  RunSeconds(1);
  EXPECT_NEAR(turnedAt - Travelled(), speed * 0.6f, 0.3f);
  EXPECT_GT(hero->GetForwad().x, 0.99f);

  moves.StopMove(hero, true, true, false);
  const List<Report> reports = Reports();
  EXPECT_TRUE(reports.Contains(Report::Down));
  EXPECT_EQ(reports.Last(), Report::Stop);
  EXPECT_FALSE(moves.StopMove(hero, true, true, false));

  // A walk that ends unreported, and is taken up again at once, is reported again at once.
  RunSeconds(1);
  Steer(State::Forward);
  RunFrames();
  moves.StopMove(hero, false, true, true);
  Reports();
  Steer(State::Forward);
  const List<Report> again = Reports();
  ASSERT_FALSE(again.IsEmpty());
  EXPECT_EQ(again.First(), Report::Up);
}

TEST_F(Movement, WalkingIntoTheFountainIsReportedOnce) {
  Steer(State::Forward, -kEast);
  ASSERT_TRUE(RunUntil([&] { return hero->moveBlock; }, 3));
  EXPECT_EQ(Reports().Last(), Report::Block);
  RunSeconds(1);
  EXPECT_TRUE(Reports().IsEmpty());

  Steer(State::Forward, kEast);
  RunFrames(2);
  EXPECT_EQ(Reports().First(), Report::Up);

  // A walk that takes over from a blocked joystick ends as a walk, and the joystick taken up after it is not blocked.
  Steer(State::Forward, -kEast);
  ASSERT_TRUE(RunUntil([&] { return hero->moveBlock; }, 3));
  Reports();
  Sent<ActorMove>();
  ASSERT_TRUE(moves.Map_Search(hero->GetPosition() + Vec3(4, 0, 0), hero));
  ASSERT_TRUE(ComesToRest(hero));
  const List<ActorMove> walk = Sent<ActorMove>();
  ASSERT_EQ(walk.Count(), 2);
  EXPECT_TRUE(walk.Last().path().IsEmpty()) << "its end";
  EXPECT_TRUE(Reports().IsEmpty());
  Steer(State::Forward, kEast);
  EXPECT_THAT(Reports(), testing::ElementsAre(Report::Up));

  // Nor is the joystick taken up again after it was let go while blocked.
  moves.StopMove(hero, true, true, true);
  Steer(State::Forward, -kEast);
  ASSERT_TRUE(RunUntil([&] { return hero->moveBlock; }, 3));
  moves.StopMove(hero, true, true, true);
  Reports();
  Steer(State::Forward, kEast);
  EXPECT_THAT(Reports(), testing::ElementsAre(Report::Up)) << "let go while blocked";
}

// A step on the walking mesh that finds no ground under it is no step: the player stands, blocked, and the server
// hears of the block once.
TEST_F(Movement, AStepThatFindsNoGroundIsNoStep) {
  const auto ground = Physics::Raycast({kRoad + kUp * 5.0f, kDown}, 10, MapMgr::hit_target);
  ASSERT_TRUE(ground);
  ground->node->SetLayer(Layer::kDefault);
  Vec3 probe = kRoad + Vec3(1, 0, 0);
  ASSERT_FALSE(MapMgr::getColliderPos(probe, 5, 5));
  Reports();
  Steer(State::Forward, kEast);
  RunSeconds(1);
  EXPECT_NEAR(Travelled(), 0, 0.01f);
  EXPECT_TRUE(hero->moveBlock);
  EXPECT_THAT(Reports(), testing::ElementsAre(Report::Up, Report::Block));
  ground->node->SetLayer(Layer::kGround);
}

TEST_F(Movement, ARollOutlastsAPlainStopAndCoolsDown) {
  hero->LookPoint(kRoad + kRight);
  EXPECT_FALSE(RollDust());
  ASSERT_TRUE(hero->TryRoll());
  const Ref<Effect> dust = RollDust();
  ASSERT_TRUE(dust);
  RunFrames(3);
  EXPECT_TRUE(moves.StopMove(hero, true, true, false));
  ASSERT_TRUE(ComesToRest(hero, 1));
  EXPECT_NEAR(Travelled(), 12, 0.1f);
  const List<Report> reports = Reports();
  EXPECT_EQ(reports.First(), Report::UpRoll);
  EXPECT_EQ(reports.Last(), Report::Stop);
  // The dust follows the player.
  EXPECT_NEAR(GroundDistance(dust->GetPosition(), hero->GetPosition()), 0, 0.01f);

  RunSeconds(2);
  EXPECT_TRUE(hero->CanRockerMove(false));
  EXPECT_FALSE(hero->TryRoll());
  LetTimePass(6);
  // Walking backwards, the roll goes backwards too.
  Steer(State::Back, -kEast);
  Reports();
  const float rolledFrom = Travelled();
  EXPECT_TRUE(hero->TryRoll());
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::ROLL_BACK);
  // Ending an errand stops the player's walk, but not a roll.
  PlayerAction::Reset(true);
  // The dust outlasts the roll's 0.6 seconds by five.
  const Ref<Effect> backDust = RollDust();
  ASSERT_TRUE(backDust);
  const double rolledAt = Clock::RealTime();
  ASSERT_TRUE(RunUntil([&] { return !backDust; }, 7));
  EXPECT_NEAR(Clock::RealTime() - rolledAt, 5.6, 0.1);
  EXPECT_NEAR(rolledFrom - Travelled(), 12, 0.1f);
  // Walking raises none.
  Steer(State::Forward);
  RunFrames(3);
  EXPECT_FALSE(RollDust());
}

// Each binding effect holds the player where it stands, the joystick and the roll alike.
TEST_F(Movement, BindingEffectsHoldThePlayer) {
  for (const int effect : {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::Winding, BuffMgr::paralysis}) {
    const int bit = effect - 1;
    hero->BBUFF[bit / 64] |= uint64_t{1} << (bit % 64);
    EXPECT_FALSE(hero->CanRockerMove(false)) << effect;
    EXPECT_FALSE(hero->TryRoll()) << effect;
    hero->BBUFF = {};
  }
  EXPECT_TRUE(hero->CanRockerMove(false));
}

// Confusion, death, a plot, a scene that waits for the server's word and a talk with an NPC hold the joystick as well.
TEST_F(Movement, OtherHoldsKeepThePlayerFromSteering) {
  const Ref<Actor> elder = Meet(world.AddNpc(kElder, kRoad + Vec3(3, 0, 0)));
  const struct {
    const char* what;
    std::function<void()> hold, release;
  } holds[] = {
      {"confused",
       [&] {
         const int bit = BuffMgr::chaos - 1;
         hero->BBUFF[bit / 64] |= uint64_t{1} << (bit % 64);
       },
       [&] { hero->BBUFF = {}; }},
      {"dead", [&] { hero->ToDead(); }, [&] { hero->ToReLive(); }},
      {"in a plot", [] { PlotTimeLine::IsRun = true; }, [] { PlotTimeLine::IsRun = false; }},
      {"waiting for the server", [] { SceneMgr::Inst().sendCMDTime = Clock::RealTime(); },
       [] { SceneMgr::Inst().sendCMDTime = 0; }},
      {"talking to an NPC", [&] { elder->Selected(false); },
       [&] {
         UIMgr::Inst().Close(WinID::NPC);
         RunSeconds(1);
         EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::NPC));
       }},
  };
  for (const auto& [what, hold, release] : holds) {
    hold();
    EXPECT_FALSE(hero->CanRockerMove(false)) << what;
    release();
    EXPECT_TRUE(hero->CanRockerMove(false)) << what;
  }
}

// A stun outlasts nothing: it stops even a roll where the player is, and the server hears of the stop at once.
TEST_F(Movement, AStunMidRollStopsThePlayerAndTellsTheServer) {
  constexpr int kStunned = 300000001;
  hero->LookPoint(kRoad + kRight);
  ASSERT_TRUE(hero->TryRoll());
  RunFrames(3);
  Reports();
  BuffMgr::Inst().AddBuffStateBag(1, kStunned, 5000, 0, hero);
  EXPECT_THAT(Reports(), testing::ElementsAre(Report::Stop));
  const float stoppedAt = Travelled();
  RunSeconds(0.5f);
  EXPECT_NEAR(Travelled(), stoppedAt, 0.05f);
}

TEST_F(Movement, WalkingBackwardsIsPossibleAroundTheSouth) {
  hero->SetDirector(HeadingDirection(170));
  EXPECT_TRUE(hero->canMoveBack(HeadingDirection(-170)));
  EXPECT_FALSE(hero->canMoveBack(HeadingDirection(120)));
  hero->SetDirector(HeadingDirection(10));
  EXPECT_TRUE(hero->canMoveBack(HeadingDirection(-10)));
}

// A mover outlives no state: an actor that has fallen idle by other means loses its walk at the next step.
TEST_F(Movement, AnActorThatFallsIdleLosesItsWalk) {
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(8, 0, 0), hero));
  RunFrames(3);
  Sent<ActorMove>();
  hero->GetLogicState()->SetLogicState(enumActorLogicState::Move, false);
  hero->ToIdle();
  RunFrames(2);
  EXPECT_FALSE(moves.GetMove(hero));
  const List<ActorMove> told = Sent<ActorMove>();
  ASSERT_FALSE(told.IsEmpty());
  EXPECT_TRUE(told.Last().path().IsEmpty()) << "the server hears that the walk has ended";
  const float stoppedAt = Travelled();
  RunSeconds(1);
  EXPECT_NEAR(Travelled(), stoppedAt, 0.01f);
}

// A joystick move that takes over from a path keeps the path's end, and a pause turns the walker to it.
TEST_F(Movement, AMoveThatTakesOverKeepsTheOldEnd) {
  const Ref<Actor> other = Meet(world.AddPlayer("Wren", 2, 2, kRoad));
  const Vec3 north = kRoad + Vec3(0, 0, 8);
  ASSERT_TRUE(moves.Map_SetMoveData({kRoad, north}, other));
  moves.Rocker_SetMoveData(other, kEast, State::Forward, kRoad);
  EXPECT_TRUE(moves.GetMove(other)->isLastMove);
  moves.SleepActorMove(other, 0.2f);
  RunSeconds(0.5f);
  EXPECT_GT(other->GetForwad().z, 0.9f);
}

// The running clip keeps pace with the player's speed on foot; a dash and a roll play at their own.
TEST_F(Movement, TheRunningClipKeepsPaceWithTheSpeed) {
  const auto pace = [&] { return hero->GetAnimator()->GetFloat("Speed"); };
  Steer(State::Forward);
  RunSeconds(0.3f);
  EXPECT_NEAR(pace(), hero->GetMoveSpeed() / 5.2f, 0.001f);
  moves.StopMove(hero, true, true, true);
  EXPECT_FLOAT_EQ(pace(), 1);
  moves.Skill_SetMoveData(hero, kRoad + Vec3(6, 0, 0), 12, {});
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(pace(), 1);
  ASSERT_TRUE(ComesToRest(hero, 1));
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(12, 0, 0), hero));
  RunSeconds(0.3f);
  EXPECT_NEAR(pace(), hero->GetMoveSpeed() / 5.2f, 0.001f);
  moves.StopMove(hero, true, true, true);

  // A rider's own clip plays at its rate, and the horse's keeps pace with the speed until it stops.
  GameData::playerProperty()->resRide = "Model/mount/horse";
  hero->GetRes()->UpdateData(false);
  const auto horse = [&]() -> Ref<Animator> {
    const Ref<Ride> mount = hero->GetRes()->getRide();
    return mount ? mount->fsm->GetAnimator() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return bool(horse()); }, 5));
  Steer(State::Forward);
  ASSERT_TRUE(RunUntil([&] { return horse()->IsInTransition() || !horse()->CurrentState().IsName("idle"); }, 1));
  EXPECT_TRUE(horse()->IsInTransition()) << "the horse eases into its gallop";
  RunSeconds(0.3f);
  ASSERT_EQ(hero->GetCurrentState(), enumActorState::RIDE_RUN);
  EXPECT_FLOAT_EQ(pace(), 1);
  const float gallop = hero->GetProperty()->movePitch(hero.Get());
  ASSERT_LT(gallop, 0.9f);
  EXPECT_NEAR(horse()->GetFloat("Speed"), gallop, 0.001f);
  moves.StopMove(hero, true, true, true);
  EXPECT_FLOAT_EQ(horse()->GetFloat("Speed"), 1);
}

TEST_F(Movement, ADashReportsAsItGoesAndCallsBackOnceHoweverItEnds) {
  int calls = 0;
  moves.Skill_SetMoveData(hero, kRoad + Vec3(6, 0, 0), 12, [&] { ++calls; });
  EXPECT_FALSE(hero->CanRockerMove(false));
  ASSERT_TRUE(ComesToRest(hero, 0.6f));
  EXPECT_NEAR(Travelled(), 6, 0.001f);
  const List<ActorPosUpDate> sent = Sent<ActorPosUpDate>(kPositionReport);
  EXPECT_GE(sent.Count(), 4);
  EXPECT_EQ(sent.First().isend(), 1u);
  EXPECT_EQ(sent.Last().isend(), 0u);
  EXPECT_EQ(calls, 1);

  moves.Skill_SetMoveData(hero, kRoad, 12, [&] { ++calls; });
  Steer(State::Forward);
  EXPECT_TRUE(moves.GetMove(hero)->isLastMove);
  EXPECT_EQ(calls, 2);
}

// A dash that was given no speed does not hold the player: it is over at once, at its end.
TEST_F(Movement, ADashWithoutASpeedIsOverAtOnce) {
  int calls = 0;
  moves.Skill_SetMoveData(hero, kRoad + Vec3(3, 0, 0), 0, [&] { ++calls; });
  RunFrames(2);
  EXPECT_FALSE(moves.GetMove(hero));
  EXPECT_EQ(calls, 1);
  EXPECT_LT(GroundDistance(hero->GetPosition(), kRoad + Vec3(3, 0, 0)), 0.01f);
  EXPECT_TRUE(hero->CanRockerMove(false));
}

TEST_F(Movement, ARelayedMoveCatchesUpOrJumpsAndStopsWithoutNews) {
  const Ref<Actor> other = Meet(world.AddPlayer("Wren", 2, 2, kRoad));
  moves.Rocker_SetMoveData(other, kEast, State::Forward, kRoad + Vec3(3, 0, 0));
  EXPECT_NEAR(other->GetPosition().x, kRoad.x, 0.01f);
  RunSeconds(1.8f);
  EXPECT_NEAR(other->GetPosition().x - kRoad.x, other->GetMoveSpeed() * 1.8f, 0.5f);
  EXPECT_TRUE(ComesToRest(other, 0.4f));
  // Told again while it runs, it catches up with the place reported still facing its way.
  moves.Rocker_SetMoveData(other, kEast, State::Forward, other->GetPosition() + Vec3(1, 0, 0));
  RunSeconds(0.2f);
  moves.Rocker_SetMoveData(other, kEast, State::Forward, other->GetPosition() + Vec3(3, 0, 0));
  RunSeconds(0.3f);
  EXPECT_GT(other->GetForwad().x, 0.99f);
  moves.Rocker_SetMoveData(other, kEast, State::Stop, other->GetPosition());
  ASSERT_TRUE(ComesToRest(other, 0.4f));

  moves.Rocker_SetMoveData(other, kEast, State::Stop, kRoad);
  EXPECT_NEAR(other->GetPosition().x, kRoad.x, 0.01f);
  EXPECT_TRUE(ComesToRest(other, 0.2f));

  // One that is told it is blocked stands where it is.
  moves.Rocker_SetMoveData(other, kEast, State::Block, kRoad);
  RunSeconds(0.5f);
  EXPECT_NEAR(other->GetPosition().x, kRoad.x, 0.01f) << "blocked";
  moves.Rocker_SetMoveData(other, kEast, State::Stop, kRoad);
  EXPECT_TRUE(ComesToRest(other, 0.2f));

  // One that stops walking backwards keeps facing the way it faced.
  moves.Rocker_SetMoveData(other, kEast, State::Back, kRoad);
  RunSeconds(0.5f);
  EXPECT_LT(other->GetForwad().x, -0.99f);
  moves.Rocker_SetMoveData(other, kEast, State::Stop, other->GetPosition());
  ASSERT_TRUE(ComesToRest(other, 0.2f));
  RunSeconds(0.5f);
  EXPECT_LT(other->GetForwad().x, -0.99f);

  // Having stopped, it stands: a skill that it casts now is played by the whole body, not over running legs.
  other->ToSkill(enumActorState::ATTACK_SKILL01);
  RunFrames(2);
  EXPECT_EQ(other->GetAnimator()->CurrentState().name, "attack_skill01");
}

TEST_F(Movement, AWalkIsReportedAsItStartsEveryTwoSecondsAndAsItEnds) {
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(25, 0, 0), hero));
  // A marker stands at the walk's end until the player gets there, and the main screen says that he is on his way.
  const Ref<Node> marker = MoveTargetEffect::inst()->GetNode();
  EXPECT_TRUE(marker->IsActiveSelf());
  EXPECT_LT(GroundDistance(marker->Position(), kRoad + Vec3(25, 0, 0)), 0.1f);
  // Its figure lies under it, on its very spot.
  ASSERT_TRUE(RunUntil([&] { return marker->ChildCount() > 0; }, 2));
  EXPECT_LT(GroundDistance(marker->Child(0)->Position(), marker->Position()), 0.01f);
  EXPECT_TRUE(RunUntil([&] { return player.Sees(kOnTheWay); }, 1));
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_FALSE(marker->IsActiveSelf());
  RunFrames(2);
  EXPECT_FALSE(player.Sees(kOnTheWay));
  EXPECT_NEAR(Travelled(), 25, 0.1f);
  const List<ActorMove> paths = Sent<ActorMove>();
  ASSERT_EQ(paths.Count(), 2);
  EXPECT_FALSE(paths.First().path().IsEmpty());
  EXPECT_TRUE(paths.Last().path().IsEmpty());
  EXPECT_NEAR(paths.Last().currentPos().x(), kRoad.x + 25, 0.1f);
  EXPECT_NEAR(paths.First().currentPos().x(), kRoad.x, 0.1f);
  EXPECT_NEAR(paths.First().currentPos().z(), kRoad.z, 0.1f);
  EXPECT_NEAR(paths.First().path().Last().x(), kRoad.x + 25, 0.1f);
  for (const ActorMove& report : paths) {
    EXPECT_EQ(report.cid(), hero->GetActorId());
    EXPECT_FLOAT_EQ(report.speed(), hero->GetMoveSpeed());
    EXPECT_EQ(report.sceneid(), SceneMgr::Inst().m_sceneID);
  }
  // Some four seconds of walking: at once, and after two and four, each from where the player has come to.
  const List<ActorPosUpDate> underway = Sent<ActorPosUpDate>(kPositionReport);
  EXPECT_EQ(underway.Count(), 3);
  float lastX = kRoad.x - 1;
  for (const ActorPosUpDate& report : underway) {
    EXPECT_EQ(report.isend(), 1u);
    EXPECT_EQ(report.cid(), hero->GetActorId());
    EXPECT_EQ(report.sceneID(), SceneMgr::Inst().m_sceneID);
    EXPECT_GT(report.currentPos().x(), lastX);
    EXPECT_NEAR(report.currentPos().z(), kRoad.z, 0.1f);
    EXPECT_GT(report.currentDir().x(), 0.99f) << "heading east";
    lastX = report.currentPos().x();
  }
}

// The words that stand over a creature now, if any.
std::string Said() {
  for (const Ref<NpcBubble>& bubble : Scene::FindComponents<NpcBubble>()) {
    if (bubble->GetNode()->IsActiveInHierarchy()) return bubble->m_talkContent->GetText();
  }
  return {};
}

TEST_F(Movement, AnNpcPausesWhenSpokenToAndItsMoverForgetsThat) {
  const auto creature = world.AddNpc(kElder, kRoad + Vec3(3, 0, 0));
  const Ref<NPC> elder = Cast<NPC>(Meet(creature));
  elder->speedRatio = 2;
  moves.Map_SetMoveData({elder->GetPosition(), kRoad + Vec3(14, 0, 0)}, elder);
  elder->selectByTips();
  const Vec3 pausedAt = elder->GetPosition();
  RunSeconds(1);
  EXPECT_TRUE(moves.atMove(elder));
  EXPECT_EQ(elder->GetPosition(), pausedAt);
  RunSeconds(1);
  EXPECT_GT(elder->GetPosition().x, pausedAt.x);
  EXPECT_EQ(Said(), "Kelmford was a town before the keep was built.") << "and says one of its lines as it goes";
  EXPECT_NEAR(elder->GetMoveSpeed(), elder->GetProperty()->mspeed() + 0.5f, 0.001f) << "making up the ground it lost";

  elder->selectByTips();
  moves.StopMove(elder, false, true, true);
  moves.Map_Search(kRoad + Vec3(1, 0, 0), hero);
  EXPECT_FALSE(moves.atMove(hero));
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_EQ(hero->speedRatio, 0);
}

// An NPC that stands for a fighter hurries, as a fighter runs, when it goes faster than that fighter walks.
TEST_F(Movement, AnNpcHurriesWhenFasterThanItsFighter) {
  constexpr int kFighter = 77;
  const Ref<NPC> elder = Cast<NPC>(Meet(world.AddNpc(kElder, kRoad + Vec3(3, 0, 0))));
  const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(kElder);
  const int linkBefore = row->linkBattlenpc;
  const auto gait = [&](int link, int fighterSpeed) {
    row->linkBattlenpc = link;
    ConfigMgr::Inst().BattlenpcBattlenpc.Put({.id = kFighter, .mSpeed = fighterSpeed});
    elder->ToIdle();
    elder->ToRun();
    return elder->GetCurrentState();
  };
  const int pace = static_cast<int>(elder->GetMoveSpeed() * Property::kSpeedScale);
  EXPECT_EQ(gait(0, 1), enumActorState::RUN) << "no fighter";
  EXPECT_EQ(gait(kFighter, pace - 1), enumActorState::ATTACK_RUN);
  EXPECT_EQ(gait(kFighter, pace), enumActorState::RUN) << "as fast as its fighter";
  EXPECT_EQ(gait(kFighter, pace + 1), enumActorState::RUN) << "slower than its fighter";
  row->linkBattlenpc = linkBefore;
}

// Chosen with a walk, an NPC is walked to; chosen where the player stands, it turns to the player at once.
TEST_F(Movement, AChosenNpcIsWalkedToOrTurnsToThePlayer) {
  const Ref<NPC> elder = Cast<NPC>(Meet(world.AddNpc(kElder, kRoad + Vec3(10, 0, 0))));
  elder->Selected(true);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_EQ(MapFindCross::Inst().targetCid, elder->GetActorId());
  // A walk that cannot be made ends the errand.
  EXPECT_FALSE(moves.Map_SetMoveData({kRoad}, hero));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  PlayerAction::Reset(true);

  // Unless its row holds it where it faces.
  elder->SetDirector(kRight);
  RunSeconds(0.5f);
  ConfigMgr::GetNpcNpcCfg(kElder)->turnAround = 1;
  elder->Selected(false);
  EXPECT_GT(elder->GetTransform()->Forward().x, 0.99f);
  UIMgr::Inst().Close(WinID::NPC);
  RunFrames();
  ConfigMgr::GetNpcNpcCfg(kElder)->turnAround = 0;
  elder->Selected(false);
  EXPECT_LT(elder->GetTransform()->Forward().x, -0.99f);
  UIMgr::Inst().Close(WinID::NPC);
  RunFrames();

  // One that is not shown cannot be chosen.
  PlayerAction::Reset(true);
  elder->set_visible(false);
  elder->Selected(true);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_TRUE(Logged("npc.visible=false"));
}

// Chosen with a walk within the fight's reach, a fighting NPC of another camp is fought at once; one of the player's
// own camp, or one that does not fight, is walked to.
TEST_F(Movement, AChosenFightingNpcOfAnotherCampIsFought) {
  const Ref<NPC> elder = Cast<NPC>(Meet(world.AddNpc(kElder, kRoad + Vec3(3, 0, 0))));
  const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(kElder);
  GameData::playerProperty()->set_campID(1);
  const struct {
    int camp;
    int fights;
    bool fought;
  } cases[] = {{2, 1, true}, {1, 1, false}, {2, 0, false}, {0, 1, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.camp << " " << each.fights);
    row->npcCamp = each.camp;
    row->npcFightType = each.fights;
    PlayerAction::Reset(true);
    elder->Selected(true);
    EXPECT_EQ(PlayerAction::Has(PlayerAction::enum_mapfind), !each.fought);
  }
  PlayerAction::Reset(true);
}

TEST_F(Movement, AnNpcGreetsThoseWhoComeNearButNotAgainAtOnce) {
  const Ref<Actor> elder = Meet(world.AddNpc(kElder, kRoad + Vec3(10, 0, 0)));
  StepTo(kRoad);
  EXPECT_EQ(elder->GetCurrentState(), enumActorState::IDLE);
  StepTo(kRoad + Vec3(6, 0, 0));
  EXPECT_EQ(elder->GetCurrentState(), enumActorState::NEAR);
  ASSERT_TRUE(RunUntil([&] { return elder->GetCurrentState() == enumActorState::IDLE; }, 5));
  StepTo(kRoad + Vec3(6, 0, 0));
  EXPECT_EQ(elder->GetCurrentState(), enumActorState::IDLE);
  // Six seconds after the last greeting it greets again, but only those of its own camp.
  LetTimePass(6);
  StepTo(kRoad);
  StepTo(kRoad + Vec3(6, 0, 0));
  EXPECT_EQ(elder->GetCurrentState(), enumActorState::NEAR);
  ASSERT_TRUE(RunUntil([&] { return elder->GetCurrentState() == enumActorState::IDLE; }, 5));
  ConfigMgr::GetNpcNpcCfg(kElder)->npcCamp = 2;
  GameData::playerProperty()->set_campID(1);
  LetTimePass(6);
  StepTo(kRoad);
  StepTo(kRoad + Vec3(6, 0, 0));
  EXPECT_EQ(elder->GetCurrentState(), enumActorState::IDLE);
}

// An NPC that has stood for ten to nineteen seconds fidgets once, and stands again.
TEST_F(Movement, AnNpcThatHasStoodAWhileFidgets) {
  const Ref<Actor> elder = Meet(world.AddNpc(kElder, kRoad + Vec3(10, 0, 0)));
  elder->ChangeState(enumActorState::POWER);
  ASSERT_TRUE(RunUntil([&] { return elder->GetCurrentState() == enumActorState::IDLE; }, 5));
  const double stoodAt = Clock::RealTime();
  ASSERT_TRUE(RunUntil([&] { return elder->GetCurrentState() == enumActorState::LEISURE; }, 20));
  EXPECT_THAT(Clock::RealTime() - stoodAt, testing::AllOf(testing::Ge(10), testing::Le(19.1)));
  EXPECT_EQ(elder->GetAnimator()->CurrentState().name, "leisure");
  EXPECT_TRUE(RunUntil([&] { return elder->GetCurrentState() == enumActorState::IDLE; }, 5));
}

// A crowd of NPCs that stand up together fidget at times drawn over the whole span, the last of them after eighteen
// seconds or more.
TEST_F(Movement, TheNpcsOfACrowdFidgetOverTheWholeSpan) {
  List<Ref<Actor>> crowd;
  for (int i = 0; i < 12; ++i) crowd.Add(Meet(world.AddNpc(kElder, kRoad + Vec3(10, 0, 1.5f * i))));
  for (const Ref<Actor>& npc : crowd) npc->ChangeState(enumActorState::POWER);
  const auto all = [&](enumActorState state) {
    return !crowd.Exists([&](const Ref<Actor>& npc) { return npc->GetCurrentState() != state; });
  };
  ASSERT_TRUE(RunUntil([&] { return all(enumActorState::IDLE); }, 5));
  const double stoodAt = Clock::RealTime();
  double first = kInfinity;
  double last = 0;
  List<Ref<Actor>> standing = crowd;
  while (!standing.IsEmpty() && Clock::RealTime() - stoodAt < 21) {
    RunFrames();
    for (const Ref<Actor>& npc : List<Ref<Actor>>(standing)) {
      if (npc->GetCurrentState() != enumActorState::LEISURE) continue;
      first = std::min(first, Clock::RealTime() - stoodAt);
      last = std::max(last, Clock::RealTime() - stoodAt);
      standing.Remove(npc);
    }
  }
  EXPECT_TRUE(standing.IsEmpty()) << standing.Count() << " never fidgeted";
  EXPECT_GE(first, 10);
  EXPECT_THAT(last, testing::AllOf(testing::Ge(18), testing::Le(20.1)));
}

// Coming near an NPC that has something for the player offers a talk on the way, steered or walking, and going away
// takes the offer back.
TEST_F(Movement, ATalkIsOfferedOnTheWayPastAnNpc) {
  constexpr int kEdda = 140100004;
  Meet(world.AddNpc(kEdda, kRoad + Vec3(6, 0, 0)));
  const auto offered = [] { return MainTipsMgr::Inst().IsQueued(ActorMgr::talkButtonId); };
  ASSERT_FALSE(offered());
  Steer(State::Forward);
  EXPECT_TRUE(RunUntil(offered, 2)) << "steered";
  moves.StopMove(hero, true, true, true);
  ASSERT_TRUE(moves.Map_Search(kRoad - Vec3(10, 0, 0), hero));
  EXPECT_TRUE(RunUntil([&] { return !offered(); }, 4)) << "gone away";
  ASSERT_TRUE(ComesToRest(hero));
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(12, 0, 0), hero));
  EXPECT_TRUE(RunUntil(offered, 5)) << "walking";
  ASSERT_TRUE(ComesToRest(hero));

  // A dash that ends beside it as well.
  hero->SetPosition(kRoad - Vec3(10, 0, 0));
  RunFrames(2);
  MainTipsMgr::Inst().TryClose(0);
  ASSERT_FALSE(offered());
  moves.Skill_SetMoveData(hero, kRoad + Vec3(5, 0, 0), 40);
  EXPECT_TRUE(RunUntil(offered, 1)) << "dashing";
}

TEST_F(Movement, DeathEndsTheWalkAndNoOtherBeginsUntilRevival) {
  moves.Map_Search(kRoad + Vec3(12, 0, 0), hero);
  RunSeconds(0.2f);
  hero->ToDead();
  EXPECT_FALSE(moves.GetMove(hero));
  EXPECT_TRUE(Sent<ActorMove>().Last().path().IsEmpty());
  EXPECT_FALSE(moves.Map_Search(kRoad, hero));
  EXPECT_FALSE(hero->TryRoll());
  // A blow may still throw the body back; a way sought meanwhile ends that too.
  ASSERT_TRUE(moves.Skill_SetMoveData(hero, kRoad + Vec3(3, 0, 0), 1));
  EXPECT_FALSE(moves.Map_Search(kRoad, hero));
  EXPECT_FALSE(moves.GetMove(hero));
  EXPECT_TRUE(hero->IsDead());

  hero->ToReLive();
  ASSERT_TRUE(moves.Map_Search(kRoad, hero));
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_NEAR(Travelled(), 0, 0.1f);
}

// After five seconds of a path the player tries its usual mount, quietly, and again each second; steering never
// mounts. The mounts themselves are not built yet, so a script stands in for the mount manager and notes each try.
TEST_F(Movement, ALongPathTriesTheUsualMountQuietly) {
  ScriptRuntime scripts;
  ASSERT_TRUE(scripts.Run(R"(
    override("RideMgr::rideUp", function(original, self, kind, showmsg)
      game.GlobalSettings.LoginAccount = game.GlobalSettings.LoginAccount .. kind .. tostring(showmsg) .. ";"
      return false
    end)
  )",
                          "mounts"));
  const std::string account = std::exchange(GlobalSettings::LoginAccount, "");
  Steer(State::Forward);
  RunSeconds(6);
  EXPECT_EQ(GlobalSettings::LoginAccount, "");
  moves.StopMove(hero, true, true, true);

  List<Vec3> path{hero->GetPosition()};
  for (int i = 0; i < 6; ++i) path.Add(kRoad + Vec3(i % 2 == 0 ? 12 : 0, 0, 0));
  ASSERT_TRUE(moves.Map_SetMoveData(path, hero));
  RunSeconds(4.5f);
  EXPECT_EQ(GlobalSettings::LoginAccount, "");
  RunSeconds(2);
  EXPECT_EQ(GlobalSettings::LoginAccount, "-1false;-1false;") << "once, and again a second later";
  // In a fight it tries nothing, and says nothing of it.
  GlobalSettings::LoginAccount = "";
  player.Alert();
  hero->IsFightState = true;
  RunSeconds(2);
  EXPECT_EQ(GlobalSettings::LoginAccount, "");
  EXPECT_EQ(player.Alert(), "");
  hero->IsFightState = false;
  GlobalSettings::LoginAccount = account;
}

// Another player's steps are heard while it walks, and not while it catches up with the place of its stop.
TEST_F(Movement, AnotherPlayersStepsAreHeardWalkingButNotAfterItsStop) {
  const auto& steps = AudioMgr::Inst().group(AudioMgr::Type7_move)._list;
  const auto& own = AudioMgr::Inst().group(AudioMgr::Type2_player)._list;
  Steer(State::Forward);
  EXPECT_TRUE(RunUntil([&] { return !own.IsEmpty(); }, 2)) << "the player's own";
  moves.StopMove(hero, true, true, true);
  EXPECT_TRUE(steps.IsEmpty());
  const Ref<Actor> other = Meet(world.AddPlayer("Wren", 2, 2, kRoad));
  moves.Rocker_SetMoveData(other, kEast, State::Forward, kRoad);
  EXPECT_TRUE(RunUntil([&] { return !steps.IsEmpty(); }, 2)) << "walking";
  moves.Rocker_SetMoveData(other, kEast, State::Stop, other->GetPosition() + Vec3(3, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return steps.IsEmpty(); }, 3));
  moves.Rocker_SetMoveData(other, kEast, State::Stop, other->GetPosition() + Vec3(3, 0, 0));
  EXPECT_FALSE(RunUntil([&] { return !steps.IsEmpty(); }, 1)) << "catching up after the stop";
}

// An archer shoots on the run: while a shot of his aims at a target, his upper body turns to it and his legs keep to
// the way that he is steered.
class Archer : public LoggingIn {
 protected:
  static constexpr int kShot = 290000411;
  static constexpr int kBoar = 150100001;

  Archer() : LoggingIn(LoginScene::Skipped) {
    server.State<Accounts>().AddRole(Account(), kRoleName, static_cast<int>(RoleVocation::Shooter), 1);
    EnterWorld();
    server.Mute<UseSkillReq>();
    server.Mute<SyncSkillTargetList>();
    world.Clear();
    server.Settle();
    Await("the archer's model", [&] { return hero->GetAnimator() && UpperBody(); });
    hero->SetPositionMapAuto(kRoad.x, kRoad.y, kRoad.z, true);
    hero->LookPoint(kRoad + kRight);
    server.ForgetRequests();
  }

  // The pivot on which the upper body turns apart from the legs.
  Ref<Node> UpperBody() const {
    const Ref<Node> model = hero->loadGameObject();
    return model ? model->FindInTree("_rotup_") : nullptr;
  }
  bool Aims() const { return Angle(UpperBody()->LocalRotation(), kNoRotation) > 1; }

  // A boar stands by, and the archer, steered `way` as `state` says, chooses it.
  SandboxWorld::Creature ChooseABoarWhileSteered(float way, State state) {
    const SandboxWorld::Creature boar = world.AddMonster(kBoar, kRoad + Vec3(4, 0, 4));
    Await("the boar", [&] { return ActorMgr::Inst().FindActor(boar->id) != nullptr; });
    hero->CurrentSelectedActorId = boar->id;
    moves.Rocker_SetMoveData(hero, way, state, hero->GetPosition());
    RunFrames(3);
    return boar;
  }

  // He shoots at the one he has chosen.
  void Shoot() {
    ActorSkill& skills = *hero->GetActorSkill();
    skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kShot);
    ASSERT_TRUE(skills.DoSkill());
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  ActorMoveMgr& moves = ActorMoveMgr::Inst();
  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
};

// A target that goes holds the aim for half a second more, in case it comes back, and then the upper body turns back to
// the way that the archer runs, while he runs on.
TEST_F(Archer, HisAimOutlastsAVanishedTargetByHalfASecond) {
  const SandboxWorld::Creature boar = ChooseABoarWhileSteered(kPi / 2, State::Forward);
  Shoot();
  // The joystick is still held to the east.
  moves.Rocker_SetMoveData(hero, kPi / 2, State::Forward, hero->GetPosition());
  ASSERT_TRUE(RunUntil([&] { return Aims(); }, 1)) << "he turns to the boar";
  RunSeconds(0.1f);
  EXPECT_TRUE(Aims());
  EXPECT_GT(hero->GetForwad().x, 0.99f) << "his legs keep to the road";

  world.Remove(boar);
  ASSERT_TRUE(RunUntil([&] { return !ActorMgr::Inst().FindActor(boar->id); }, 1));
  const double goneAt = Clock::RealTime();
  ASSERT_TRUE(RunUntil([&] { return !Aims(); }, 2)) << "he lets the boar go";
  EXPECT_NEAR(Clock::RealTime() - goneAt, 0.5, 0.1);
  EXPECT_TRUE(moves.GetMove(hero)) << "and runs on";

  // Another that he chooses now is not aimed at until a shot of his aims at it.
  const SandboxWorld::Creature other = world.AddMonster(kBoar, hero->GetPosition() + Vec3(0, 0, 4));
  Await("the other boar", [&] { return ActorMgr::Inst().FindActor(other->id) != nullptr; });
  hero->CurrentSelectedActorId = other->id;
  moves.Rocker_SetMoveData(hero, kPi / 2, State::Forward, hero->GetPosition());
  RunSeconds(0.3f);
  EXPECT_FALSE(Aims());
}

// Walking backwards, the archer shoots and walks on.
TEST_F(Archer, HeWalksOnBackwardsWhileHeShoots) {
  ChooseABoarWhileSteered(-kPi / 2, State::Back);
  ASSERT_EQ(hero->GetCurrentState(), enumActorState::WALK_BACK);
  Shoot();
  moves.Rocker_SetMoveData(hero, -kPi / 2, State::Back, hero->GetPosition());
  const Vec3 from = hero->GetPosition();
  RunSeconds(0.5f);
  EXPECT_TRUE(hero->InUseSkill());
  EXPECT_TRUE(moves.GetMove(hero)) << "he walks on";
  EXPECT_LT(hero->GetPosition().x, from.x - 0.3f);
}

// Letting go of the joystick while he shoots leaves him standing once the shot is over: what a move breaks off (a
// gathering, a prompt's action) is not broken by a move that has ended.
TEST_F(Archer, LetGoMidShotHeIsStandingOnceTheShotIsOver) {
  ChooseABoarWhileSteered(kPi / 2, State::Forward);
  Shoot();
  moves.Rocker_SetMoveData(hero, kPi / 2, State::Stop, hero->GetPosition());
  ASSERT_TRUE(hero->InUseSkill());
  ASSERT_TRUE(RunUntil([&] { return !hero->InUseSkill(); }, 3));
  EXPECT_FALSE(hero->IsMove());
}

// Letting go of the joystick while he aims turns his upper body back to his legs at once, the shot still going on.
TEST_F(Archer, LettingGoOfTheJoystickEndsHisAim) {
  ChooseABoarWhileSteered(kPi / 2, State::Forward);
  Shoot();
  moves.Rocker_SetMoveData(hero, kPi / 2, State::Forward, hero->GetPosition());
  ASSERT_TRUE(RunUntil([&] { return Aims(); }, 1)) << "he turns to the boar";
  moves.Rocker_SetMoveData(hero, kPi / 2, State::Stop, hero->GetPosition());
  RunFrames(2);
  ASSERT_TRUE(hero->InUseSkill());
  EXPECT_FALSE(moves.GetMove(hero));
  EXPECT_FALSE(Aims()) << "his upper body turns back as he stops";
}

// On a walk the camera swings round behind the player after a second and a half. A walk that stops sooner, or that the
// joystick takes over, leaves it looking where it looked.
TEST_F(Movement, TheCameraSwingsBehindAWalkButNotBehindTheJoystick) {
  const auto looks = [](Vec3 way) { return Dot(SceneCameraMgr::Inst().camera()->GetNode()->Forward(), way) > 0.9f; };
  ASSERT_TRUE(looks(kForward));
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(25, 0, 0), hero));
  RunSeconds(1.2f);
  moves.StopMove(hero, true, true, true);
  RunSeconds(2);
  EXPECT_TRUE(looks(kForward)) << "stopped before it swung";

  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(25, 0, 0), hero));
  RunSeconds(1);
  Steer(State::Forward);
  RunSeconds(2);
  EXPECT_TRUE(looks(kForward)) << "taken over by the joystick";
  moves.StopMove(hero, true, true, true);

  ASSERT_TRUE(moves.Map_Search(kRoad, hero));
  RunSeconds(1.2f);
  EXPECT_TRUE(looks(kForward));
  RunSeconds(2.3f);
  EXPECT_TRUE(looks(-kRight)) << "behind the player walking west";

  // Once the walk is over, a path that the server leads the player along leaves the camera where it looks.
  ASSERT_TRUE(ComesToRest(hero));
  ASSERT_TRUE(moves.Map_SetMoveData({hero->GetPosition(), hero->GetPosition() + Vec3(30, 0, 0)}, hero, 0, true));
  RunSeconds(3.5f);
  EXPECT_TRUE(moves.GetMove(hero));
  EXPECT_TRUE(looks(-kRight)) << "the server's path";
}

// A sound that names a set plays one of the set's own, never one of its gaps, and a set of gaps is silent; a sound that
// names no set plays as it is.
TEST(Footsteps, ASetOfSoundsPlaysOneOfItsOwn) {
  ConfigMgr::Inst().AudioRandomaudio.Put({.randomID = 77, .randomAudio = {0, 0, 0, 9, 0, 0}});
  ConfigMgr::Inst().AudioRandomaudio.Put({.randomID = 78, .randomAudio = {0, 0, 0, 0, 0, 0}});
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(MoveEffectLogic::getRandomAudio(77), 9);
  EXPECT_EQ(MoveEffectLogic::getRandomAudio(78), 0);
  EXPECT_EQ(MoveEffectLogic::getRandomAudio(79), 79);
}

TEST(Footsteps, ARandomSetSkipsItsEmptyEntries) {
  EXPECT_EQ(MoveEffectLogic::randInt({7}, 1, 0), 7);
  EXPECT_EQ(MoveEffectLogic::randInt({7, 8, 0, 0}, 2, 1), 7);
  EXPECT_EQ(MoveEffectLogic::randInt({0, 0, 0}, 2, 1), 0);
}

// A roll either way, a step back or a halt ends the player's walk up to his target: he does not go on to strike it.
TEST_F(Movement, ARollAStepBackOrAHaltEndsTheWalkUpToATarget) {
  constexpr int kStrike = 290000111;
  const Ref<Actor> boar = Meet(world.AddMonster(
      kBoar, kRoad + Vec3(1.5f, 0, 0), [](SandboxCreature& sturdy) { sturdy.health = sturdy.maxHealth = 1000000; }));
  ActorSkill& skills = *hero->GetActorSkill();
  const auto approach = [&] {
    hero->CurrentSelectedActorId = boar->GetActorId();
    skills.CurrentSkillIndex = 0;
    skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
    skills.CurrentSkill->GetSkillDB()->attackMinDistance = 3;
    hero->AllowApproach = true;
    hero->Approach = true;
  };
  approach();
  RunSeconds(1.5f);
  ASSERT_EQ(server.Unexpected<UseSkillReq>(), 1) << "a target in reach is struck";
  server.ForgetRequests();
  const struct {
    const char* way;
    void (Player::*act)();
  } cases[] = {{"a roll", &Player::ToRoll},
               {"a roll back", &Player::ToRollBack},
               {"a step back", &Player::ToWalkBack},
               {"a halt", &Player::ToIdle}};
  for (const auto& [way, act] : cases) {
    SCOPED_TRACE(way);
    hero->set_AutoFight(false);  // which the strike before began
    RunSeconds(1.5f);
    server.ForgetRequests();
    approach();
    (hero.Get()->*act)();
    RunSeconds(1.5f);
    EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
    hero->ToIdle();
  }
}

// The ground's shaders are told where the player stands, wherever he walks.
TEST_F(Movement, TheGroundsShadersFollowThePlayer) {
  ASSERT_TRUE(moves.Map_Search(kRoad + Vec3(4, 0, 0), hero));
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_EQ(ShaderValues::Global().GetVector("gLocalPlayerPos"), Vec4(hero->GetPosition(), 0));
}

// A monster or an NPC told to strike in a pose that its body lacks goes on standing as it stood, not frozen in an empty
// pose; a pose that its body has it plays.
TEST_F(Movement, ACreatureKeepsItsStanceForAPoseThatItsBodyLacks) {
  ConfigMgr::GetNpcNpcCfg(kElder)->npcRes = "Model/monster/boar";
  const Ref<Actor> beasts[] = {Meet(world.AddNpc(kElder, kRoad + Vec3(3, 0, 0))),
                               Meet(world.AddMonster(kBoar, kRoad + Vec3(0, 0, 3)))};
  const auto clip = [](const Ref<Actor>& actor) { return actor->GetAnimator()->CurrentState().name; };
  for (const Ref<Actor>& beast : beasts) {
    SCOPED_TRACE(beast->GetActorName());
    ASSERT_EQ(clip(beast), "idle");
    beast->ToSkill(enumActorState::ATTACK02);
    RunFrames();
    EXPECT_EQ(clip(beast), "idle");
    beast->ToSkill(enumActorState::ATTACK_SKILL01);
    RunFrames();
    EXPECT_EQ(clip(beast), "attack_skill01");
  }
}

}  // namespace
}  // namespace kelm
