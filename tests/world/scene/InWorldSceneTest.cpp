// What the scene does with a real main player in it.
#include "engine/render/Camera.h"
#include "tests/support/Walking.h"
#include "world/scene/camera/SceneCameraMgr.h"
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
