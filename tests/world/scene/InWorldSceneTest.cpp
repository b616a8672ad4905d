// What the scene does with a real main player in it.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/Walking.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/triggers/ActorFollow.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

TEST_F(Walking, AClickOnTheGroundWalksThere) {
  constexpr Vec2 kScreenCentre{640, 360};
  const Vec3 goal = hero->GetPosition() + Vec3(4, 0, 0);
  RunSeconds(1);
  player.TapAt(Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(goal)) - kScreenCentre);
  RunSeconds(2);
  EXPECT_LT(GroundDistance(hero->GetPosition(), goal), 1);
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

// The camera comes no nearer than 2 m to the hero, whatever stands closer behind him, so nobody can stand so near a
// house of the town that the camera, turned towards it, would be inside it.
TEST_F(Walking, TheCameraStaysOutOfTheHousesOfTheTownWhereverTheHeroStands) {
  const Vec2 houses[] = {{51, 76},   {69, 76},       {43.5f, 69.5f}, {76.5f, 69}, {43, 51},    {77, 51},
                         {51, 42.5}, {69.5f, 42.5f}, {26, 53},       {26, 82},    {60, 105.5f}};
  const uint32_t walls = Layer::Mask(Layer::kObstacle);
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
  std::vector<std::string> inside;
  int stands = 0;
  for (const Vec2& house : houses) {
    for (int around = 0; around < 360; around += 30) {
      const Vec2 wall = house + 3.5f * Vec2(std::sin(around * kDegToRad), std::cos(around * kDegToRad));
      const auto ground = Physics::Raycast({Vec3(wall.x, 50, wall.y), -kUp}, 100, Layer::Mask(Layer::kGround));
      Vec3 stand;
      if (!ground || !MapMgr::Inst().FindNearestPos(ground->point, stand, 3)) continue;
      StepTo(stand);
      ++stands;
      for (const float pitch : {0.f, 25.f}) {
        orbit->SetRotate(pitch, HeadingOf(stand - Vec3(house.x, stand.y, house.y)), 0);
        orbit->validateNow();
        const Vec3 focus = hero->GetPosition() + kUp * orbit->targetY;
        const Vec3 seen = camera->Position() - focus;
        // A little beyond the camera, which must not stand in a wall.
        if (Physics::Raycast({focus, Normalized(seen)}, Length(seen) + 0.1f, walls)) {
          inside.push_back(Format("({0:F1}, {1:F1}) at {2}", stand.x, stand.z, pitch));
        }
      }
    }
  }
  EXPECT_GT(stands, 100);
  EXPECT_THAT(inside, testing::IsEmpty());
}

TEST_F(Walking, AFollowerKeepsUpUntilItsEffectIsRemoved) {
  constexpr int kFollow = 107;
  constexpr int kWolf = 150100002;
  EffectTrigger::execTest(kFollow, kWolf, 0, 0, 0);
  const Ref<Actor> follower = EffectTrigger::gcreat()->GetComponent<ActorFollow>()->actor;
  StepTo(hero->GetPosition() + Vec3(6, 0, 0));
  RunSeconds(2);
  EXPECT_LT(GroundDistance(follower->GetPosition(), hero->GetPosition()), 1.5f);
  EffectTrigger::RemoveType(kFollow);
  EXPECT_FALSE(follower);
}

}  // namespace
}  // namespace kelm
