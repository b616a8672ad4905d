/*
 * Checks the dotted way that MapPoint lays while the hero walks, on the minimap and on the big
 * map. A walk starts through MapTravel, MapPoint then offers the dots from the destination
 * backwards, and both maps draw them some moments later, so the tests let time run before they
 * look at sprites. When the hero comes to rest, the dots must vanish from both.
 */
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/maps/MapPointItemUI.h"
#include "hud/maps/ShowMapPointUI.h"
#include "hud/minimap/MapPoint.h"
#include "hud/minimap/MapTravel.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Walking.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using MapRoute = Walking;

// The two frames let the journey begin, so that the dots can be read straight after. The map id is
// fixed, so the hero has to be on 100001 for the target to lie on his own map.
void WalkTo(Vec3 target) {
  MapTravel::Go({100001, target, enumMapFindCrossType::MapPoint, 0});
  RunFrames(2);
}

TEST_F(MapRoute, DotsRunBackFromTheDestinationAtTheMapsSpacing) {
  MapPoint& route = MapPoint::Inst();
  EXPECT_FLOAT_EQ(route.fScale(), 0.25f);  // a map of 128 against one of 512
  const Vec3 start = hero->GetPosition();
  WalkTo(start + Vec3(0, 0, -20));
  const List<Vec3> dots = route.GetPoints();
  ASSERT_GT(dots.Count(), 3);
  // One unit short of the end (which the navigation mesh moves a little), then 3.75 apart along a way that turns.
  EXPECT_LT(GroundDistance(dots[0], start + Vec3(0, 0, -20)), 1.6f);
  // Spacing is measured along the way but checked in a straight line, so a bend brings neighbours
  // closer than 3.75, though not below 3.
  for (int i = 1; i < dots.Count(); ++i) {
    EXPECT_LE(GroundDistance(dots[i - 1], dots[i]), 3.76f);
    EXPECT_GT(GroundDistance(dots[i - 1], dots[i]), 3);
  }
  EXPECT_GT(GroundDistance(dots.Last(), hero->GetPosition()), 0);

  RunSeconds(0.6f);
  const Ref<Node> root = route.miniRoot();
  ASSERT_TRUE(root->IsActiveSelf());
  ASSERT_GT(root->ChildCount(), 0);
  // The first child is the destination's mark and the next an ordinary dot, in the same order as
  // GetPoints().
  EXPECT_EQ(root->Child(0)->GetComponent<Sprite>()->SpriteName(), "ditu_muddbs");
  EXPECT_EQ(root->Child(1)->GetComponent<Sprite>()->SpriteName(), "ditu_ludian");

  player.Open(WinID::MapUI);
  RunSeconds(0.6f);
  const auto overlay = Scene::FindComponents<ShowMapPointUI>().First();
  EXPECT_GT(overlay->m_PointParams.Count(), 0);
  const auto first = overlay->m_PointContainer->getBaseItem(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetNode()->RequireChild("pic")->GetComponent<Sprite>()->SpriteName(), "ditu_muddbs");

  ASSERT_TRUE(ComesToRest(hero));
  RunSeconds(0.6f);
  EXPECT_FALSE(route.showpath);
  EXPECT_FALSE(root->IsActiveSelf());
  // The big map's dots go with the way.
  const auto left = overlay->m_PointContainer->getBaseItem(0);
  // Either the container has no first item any more or it keeps a hidden one; both count as gone.
  EXPECT_TRUE(!left || !left->GetNode()->IsActiveInHierarchy());
}

// The spacing follows the map's picture width against 512; with no scene it is 1.
TEST_F(MapRoute, TheSpacingScalesWithTheMapsWidth) {
  SceneMgr& scene = SceneMgr::Inst();
  const int here = scene.m_sceneID;
  const struct {
    int sceneId, wide;
    // Widths do not scale evenly: 300 counts like 512 and gives 1, 600 like 1024 and gives 2, and
    // 20000 stops at 16 where plain division would give about 39. The row without a width puts
    // nothing in the table.
    float scale;
  } cases[] = {{0, 0, 1}, {100013, 300, 1}, {100013, 600, 2}, {100013, 20000, 16}};
  for (const auto& c : cases) {
    if (c.wide) ConfigMgr::Inst().MapMap.Put({.mapId = c.sceneId, .mapWide = c.wide, .mapHeight = 10});
    scene.m_sceneID = c.sceneId;
    EXPECT_FLOAT_EQ(MapPoint::Inst().fScale(), c.scale) << c.wide;
  }
  // The scene id was changed under a running world, so it has to be put back before anything else
  // uses it.
  scene.m_sceneID = here;
}

TEST_F(MapRoute, AShortWayLeftStillShowsTheDestination) {
  WalkTo(hero->GetPosition() + Vec3(2, 0, 0));
  EXPECT_EQ(MapPoint::Inst().GetPoints().Count(), 1);
}

TEST_F(MapRoute, APointAtMinusOneIsLeftOffTheBigMap) {
  player.Open(WinID::MapUI);
  const auto overlay = Scene::FindComponents<ShowMapPointUI>().First();
  // Dots already there would spoil the count of 2 below.
  overlay->m_PointParams.Clear();
  overlay->ConvertToList({{10, 0, 10}, {-1, 0, 12}, {12, 0, -1}, {14, 0, 14}});
  EXPECT_EQ(overlay->m_PointParams.Count(), 2);
}

}  // namespace
}  // namespace kelm
