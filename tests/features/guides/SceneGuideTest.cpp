// Ground arrows along a path: where they stand, what a new trail of the same effect does with the old one, and
// what clears them.
#include <gmock/gmock.h>

#include "config/quests/TaskDataConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layer.h"
#include "features/guides/SceneGuide.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/guides/VerifyGuideRot.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr char kArrow[] = "Effect/Special/Guide/Efx_res_spcl_035";
// The middle of the town's square, which is flat.
constexpr Vec3 kStart{50, 0, 52};

// A path on the ground, as navigation gives it; or high above it, where no ray finds the ground and every
// distance is exact.
List<Vec3> Along(std::initializer_list<float> distances, bool inTheAir = false) {
  List<Vec3> points;
  for (const float x : distances) {
    Vec3 point = kStart + Vec3(x, inTheAir ? 1000 : 0, 0);
    MapMgr::setPositionMap(point);
    points.Add(point);
  }
  return points;
}

class GroundArrows : public InWorld {
 protected:
  static Ptr<SceneGuide> Lay(int effectId, const List<Vec3>& points, int spacing) {
    const auto guide = SceneGuideMgr::Inst().CreateSceneGuide(effectId);
    guide->CreateGuideObject(points, spacing, kArrow);
    return guide;
  }
  static std::vector<float> Places(const SceneGuide& guide) {
    std::vector<float> places;
    for (const Vec3& point : guide.NewPoints()) places.push_back(std::round((point.x - kStart.x) * 100) / 100);
    return places;
  }
};

TEST_F(GroundArrows, ArrowsStandAtTheSpacingAndCarryWhatIsLeftIntoTheNextSegment) {
  struct Case {
    std::initializer_list<float> path;
    int spacing;
    std::vector<float> places;
    float carried;
    bool inTheAir = false;
  };
  const Case cases[] = {
      {{0, 25}, 10, {0, 10, 20}, 5},
      {{0, 4, 7, 17}, 10, {0, 14}, 3},          // 4 and 3 carried, then 7 into the third
      {{0, 10, 10, 14}, 10, {0, 10}, 4, true},  // a segment of no length takes its arrow at its start
  };
  int effectId = 280900001;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places.size());
    const auto guide = Lay(effectId++, Along(c.path, c.inTheAir), c.spacing);
    EXPECT_EQ(Places(*guide), c.places);
    EXPECT_NEAR(guide->LastLeftDistance(), c.carried, 0.01f);
    ASSERT_EQ(guide->Effects().Count(), static_cast<int>(c.places.size()));
    for (int i = 0; i < guide->Effects().Count(); ++i) {
      EXPECT_EQ(guide->Effects()[i]->GetTrans()->Name(), "sceneGuideObject" + std::to_string(i));
      // Each arrow points along the road: to the next one, the last to the road's end.
      const Vec3 heading = guide->Effects()[i]->GetTrans()->Forward();
      EXPECT_NEAR(glm::dot(Normalized(Vec3(heading.x, 0, heading.z)), Vec3(1, 0, 0)), 1, 0.01f) << i;
      EXPECT_EQ(guide->Effects()[i]->GetTrans()->Parent()->Name(), SceneGuide::kRootName);
    }
  }
}

// Arrows on the ground never reach a point of the path that stands more than a spacing above it (a floor over the
// ground, within the reach of a ray): the trail stops short of it, and goes on under it with the next segment.
TEST_F(GroundArrows, AnEndAboveTheGroundEndsItsSegmentAndTheNextGoesOn) {
  List<Vec3> path = Along({0, 25, 45});
  path[1].y += 20;
  const auto guide = Lay(280900051, path, 10);
  EXPECT_EQ(Places(*guide), (std::vector<float>{0, 7.81f, 14.33f, 25, 34.98f, 44.88f}));
  for (Vec3 point : guide->NewPoints()) {
    const float y = point.y;
    MapMgr::setPositionMap(point);
    EXPECT_NEAR(y, point.y, 0.001f) << "on the ground";
  }
}

TEST_F(GroundArrows, WithoutASpacingOnlyTheFirstArrowStands) {
  const auto guide = Lay(280900011, Along({0, 30}), 0);
  EXPECT_EQ(Places(*guide), std::vector<float>{0});
  EXPECT_TRUE(Logged("the arrows of effect 280900011 have no spacing"));
}

TEST_F(GroundArrows, ANewTrailReplacesTheOldAndAShortPathKeepsWhatWasLaid) {
  const auto first = Lay(280900021, Along({0, 25}), 10);
  const List<Ref<Effect>> old = first->Effects();
  first->CreateGuideObject(Along({0}), 10, kArrow);
  EXPECT_EQ(first->Effects().Count(), 3) << "one point is no path";

  const auto second = Lay(280900021, Along({0, 15}), 10);
  EXPECT_TRUE(first->Effects().IsEmpty());
  for (const Ref<Effect>& arrow : old)
    EXPECT_FALSE(arrow && arrow->GetTrans() && arrow->GetTrans()->IsActiveInHierarchy());
  EXPECT_EQ(second->Effects().Count(), 2);
  EXPECT_EQ(SceneGuideMgr::Inst().Guides().Count(), 1);

  SceneGuideMgr::Inst().DeleteSceneGuide({280900099, 280900021});
  EXPECT_TRUE(second->Effects().IsEmpty());
  EXPECT_TRUE(SceneGuideMgr::Inst().Guides().IsEmpty());
}

TEST_F(GroundArrows, AMapLoadClearsEveryTrail) {
  Lay(280900031, Along({0, 25}), 10);
  Lay(280900032, Along({0, 25}), 10);
  SandboxWorld::Of(server).Transfer(100002, {36, 0, 61});
  ASSERT_TRUE(RunUntil([] { return IsInWorld() && SceneGuideMgr::Inst().Guides().IsEmpty(); }));
}

// Entering a new area lays again the trails that the held tasks' accept effects ask for, and those alone.
TEST_F(GroundArrows, ANewAreaLaysTheTrailsOfTheHeldTasks) {
  SandboxWorld::Of(server).Transfer(100002, {36, 0, 61});
  ASSERT_TRUE(RunUntil([] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete(); }));
  RunSeconds(1);
  const auto tasks = TaskMgr::Inst().GetList(true, false);
  ASSERT_FALSE(tasks.IsEmpty());
  tasks[0]->config->m_receEffect = {280200002, 280200001};  // a narration, then the trail to the old fort
  SceneGuideMgr::Inst().GetIntoNewArea();
  EXPECT_EQ(SceneGuideMgr::Inst().Guides().Count(), 1);
  const auto trail = SceneGuideMgr::Inst().Guides().GetOr(280200001);
  ASSERT_TRUE(trail);
  EXPECT_GT(trail->Effects().Count(), 2);
}

TEST_F(GroundArrows, TheArrowsBesideThePlayerAreHidden) {
  const Vec3 here = ActorMgr::Inst().GetPlayerMain()->pos();
  List<Vec3> path{here, here + Vec3(25, 0, 0)};
  for (Vec3& point : path) MapMgr::setPositionMap(point);
  const auto guide = Lay(280900041, path, 10);
  ASSERT_EQ(guide->Effects().Count(), 3);
  guide->UpdateGuideObject();
  EXPECT_FALSE(guide->Effects()[0]->GetTrans()->IsActiveSelf());
  EXPECT_TRUE(guide->Effects()[1]->GetTrans()->IsActiveSelf());
  EXPECT_TRUE(guide->Effects()[2]->GetTrans()->IsActiveSelf());
}

// An arrow lies along the ground under it: on a ramp it tilts with it. An arrow whose own box reaches past the ramp
// finds no ground at a corner and stays as it is, unless it is told not to measure itself.
TEST_F(GroundArrows, AnArrowTiltsWithTheGroundUnderIt) {
  const Ref<Node> ramp = Node::Create("Ramp");
  ramp->SetLayer(Layer::kGround);
  ramp->SetPosition({500, 50, 500});
  ramp->SetEuler({20, 0, 0});
  ramp->AddComponent<BoxCollider>()->size = {10, 0.2f, 10};
  const Vec3 rampUp = ramp->Up();
  struct Case {
    Vec3 box;
    bool measures;
    bool tilts;
    Vec2 at;
  };
  // Near each edge of the ramp the side of the arrow's own box that reaches past it finds no ground.
  const Case cases[] = {{{0, 0, 0}, true, true, {500, 500}},     {{40, 1, 40}, true, false, {500, 500}},
                        {{40, 1, 40}, false, true, {500, 500}},  {{4, 1, 1}, true, false, {496, 500}},
                        {{4, 1, 1}, true, false, {504, 500}},    {{1, 1, 4}, true, false, {500, 503.8f}},
                        {{1, 1, 4}, true, false, {500, 496.2f}}, {{0, 0, 0}, true, true, {496, 496.2f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box.x) + " " + std::to_string(c.at.x) + " " + std::to_string(c.at.y));
    const Ref<Node> arrow = Node::Create("Arrow");
    arrow->SetPosition({c.at.x, 50.5f, c.at.y});
    if (c.box.x > 0) arrow->AddComponent<BoxCollider>()->size = c.box;
    arrow->AddComponent<VerifyGuideRot>()->auto_calc_size = c.measures;
    RunFrames(2);
    EXPECT_NEAR(glm::dot(arrow->Up(), c.tilts ? rampUp : kUp), 1, 0.01f);
    arrow->Destroy();
  }
}

}  // namespace
}  // namespace kelm
