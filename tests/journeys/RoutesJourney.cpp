/*
 * Sends the main player along routes of the shared MapFindCross and watches position, scene and
 * alerts to see how each route ends. The Routes fixture turns a walk into a loop of short time
 * steps that ends on a condition, so a test starts a route, walks until something holds, then
 * checks where the player stands. Routes that must be refused are checked for a false result and
 * for no routing left behind, and the instance case borrows the scene manager's state for its
 * length.
 */
#include "config/tables/Map.h"
#include "protocol/World.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kByFoot = 0;

class Routes : public InWorld {
 protected:
  static Vec3 Here() { return ActorMgr::Inst().GetPlayerMain()->GetPosition(); }
  static bool IsRouting() { return PlayerAction::Has(PlayerAction::enum_mapfind); }

  // Gives the length of the way.
  float WalkUntil(const std::function<bool()>& done) {
    // Samples the position every quarter of a second for at most 400 steps, which is 100 seconds
    // of game time. The straight pieces between samples are added up, so a bend inside one step is
    // cut short and the sum never overstates a walk on one map. A condition that already holds
    // gives 0.
    float walked = 0;
    for (int step = 0; step < 400 && !done(); ++step) {
      const Vec3 before = Here();
      LetTimePass(0.25f);
      walked += MathfEx::Distance2D(before, Here());
    }
    EXPECT_TRUE(done());
    return walked;
  }

  MapFindCross& router = MapFindCross::Inst();
};

JOURNEY(Routes, MapsAreCrossedOnFoot) {
  const Vec3 start = Here();
  const Vec3 behindTheFountain{60, 0, 68};
  ASSERT_TRUE(router.StartMap(kTown, behindTheFountain, enumCallModule::None, kByFoot, 0));
  // A way straight through the fountain would measure about the direct distance; the extra half
  // unit shows that the player went round.
  EXPECT_GT(WalkUntil([] { return !IsRouting(); }), MathfEx::Distance2D(start, behindTheFountain) + 0.5f);
  EXPECT_LT(MathfEx::Distance2D(Here(), behindTheFountain), 1);
  player.Shot("maps_round_the_fountain");

  const Vec3 insideTheYard{98, 0, 95};
  ASSERT_TRUE(router.StartMap(kField, insideTheYard, enumCallModule::None, kByFoot, 0));
  WalkUntil([] { return SceneMgr::Inst().m_sceneID == kField; });
  Await("the field", IsInWorld);
  // The way passes the barrow's gate, which asks first; declined, the yard stays shut.
  WalkUntil([&] { return Here().z > 85 || player.Alert() == "Enter Boarwood Barrow alone?"; });
  // The walk above ends either at the question or past z 85 without it, so the button is tapped
  // only when the question is there.
  if (player.Alert() == "Enter Boarwood Barrow alone?") player.Tap("Cancel");
  // Gives the walk time to go on towards z 95, so that a yard that was open would be noticed by
  // the checks below.
  LetTimePass(3);
  EXPECT_EQ(SceneMgr::Inst().m_sceneID, kField);
  EXPECT_LT(Here().z, 87) << "the yard's gate is shut";
  player.Shot("maps_at_the_barrier");
}

TEST_F(Routes, AnNpcIsApproachedAndSelected) {
  constexpr int kMerchant = 140100002;
  ASSERT_TRUE(router.StartNpc(kMerchant, kByFoot, 0));
  WalkUntil([] { return !IsRouting(); });
  const auto merchant = ActorMgr::Inst().GetNPCbyId(kMerchant);
  EXPECT_LT(MathfEx::Distance2D(Here(), merchant->GetPosition()), 3);
}

// A way to what is placed nowhere is refused, and it stops the walk that went before it.
TEST_F(Routes, WhatIsPlacedNowhereIsRefused) {
  constexpr int kMerchant = 140100002;
  ASSERT_TRUE(router.StartNpc(kMerchant, kByFoot, 0));
  // The player must be moving here, or the check that the refusal stops the walk would pass
  // without proving it.
  ASSERT_TRUE(ActorMgr::Inst().GetPlayerMain()->IsMove());
  EXPECT_FALSE(router.StartArea(4711, kByFoot, 0));
  EXPECT_TRUE(Logged("The map places no area 4711"));
  EXPECT_FALSE(ActorMgr::Inst().GetPlayerMain()->IsMove());
  EXPECT_FALSE(router.StartNpc(4711, kByFoot, 0));
  EXPECT_FALSE(IsRouting());
}

// From inside an instance no route leads out, on foot nor straight there: nothing is sent, nothing runs, and the
// player is told why.
TEST_F(Routes, NoRouteLeavesAnInstance) {
  constexpr int kExplainedInstance = 210181003;
  SceneMgr& scene = SceneMgr::Inst();
  const Row<MapMapConfig> town = scene.mapConfig;
  // Only the map row and the scene id are swapped; the town itself stays loaded, and both values
  // are put back at the end because the scene manager is shared.
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = kExplainedInstance, .mapInitScript = "DuplicateScene"});
  scene.m_sceneID = kExplainedInstance;
  for (const int way : {MapFindCross::kFlyToTarget, kByFoot, MapFindCross::kFlyToBirthPoint}) {
    EXPECT_FALSE(router.StartMap(kField, {40, 0, 40}, enumCallModule::None, way, 0)) << way;
    EXPECT_EQ(player.Alert(), "You cannot leave this place now.") << way;
    EXPECT_FALSE(IsRouting()) << way;
    // The alert has to fade before the next way is tried, or its text would be taken for the new
    // refusal's.
    ASSERT_TRUE(RunUntil([&] { return player.Alert().empty(); }));
    EXPECT_EQ(server.Unexpected<TransSceneReq>(), 0) << way;
  }
  scene.mapConfig = town;
  scene.m_sceneID = kTown;
}

}  // namespace
}  // namespace kelm
