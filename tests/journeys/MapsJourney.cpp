/*
 * Plays one continuous visit to two maps, checking the orbiting camera, a teleporter's request and
 * the field's starting place. Each map begins with Arrive, because it loads the figure that
 * StandAt moves, the camera targets and Range measures from. The town's steps share one camera, so
 * the zoom that OrbitAndZoom leaves carries over into the steps after it.
 */
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "hud/loading/LoadingMgr.h"
#include "protocol/World.h"
#include "tests/support/Gestures.h"
#include "tests/support/MapTest.h"
#include "tests/support/Resources.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/teleport/SceneTeleMgr.h"
#include "world/scene/teleport/SceneTeleport.h"

namespace kelm {
namespace {

class MapsJourney : public MapTest {
 public:
  void TestBody() override;

 private:
  // Loads the map, and has the camera follow a figure.
  void Arrive(int mapId, const std::string& name) {
    ASSERT_TRUE(scene.LoadScene(mapId, true));
    // Waiting only until progress passes 0.7 lets the shot catch the loading screen before
    // FinishLoading completes the load.
    ASSERT_TRUE(RunUntil([] { return LoadingMgr::Inst().Progress() > 0.7f; }));
    player.Shot("maps_loading_" + name);
    FinishLoading();
    server.Expect(kLoaded);
    m_figure = Cast<Node>(LoadAndWait("Model/player/warrior"));
    m_figure->SetParent(Node::Create("figure"));
    Orbit()->target = m_figure;
  }

  void StandAt(Vec2 place, Vec3 view) {
    // The place's second number becomes the world's z, so {60, 52} stands at x 60, z 52.
    Vec3 position{place.x, 0, place.y};
    MapMgr::setPositionMap(position);
    m_figure->SetPosition(position);
    m_figure->SetLocalEuler({0, view.y, 0});
    Orbit()->SetRotate(view);
    RunSeconds(2);
  }

  static void DragWithRightButton(Vec2 by) {
    constexpr int kFrames = 10;
    const Vec2 from{640, 400};
    MoveMouseTo(from);
    Input::Post(MouseButtonEvent{MouseButton::Right, true});
    RunFrames();
    MoveMouseTo(from + by, kFrames);
    Input::Post(MouseButtonEvent{MouseButton::Right, false});
    RunSeconds(1);
  }

  static Ref<SceneLookAction> Orbit() { return SceneCameraMgr::Inst().action(); }
  static Ref<Node> Eye() { return SceneCameraMgr::Inst().camera()->GetNode(); }
  Vec3 Focus() const { return m_figure->Position() + kUp * Orbit()->targetY; }
  // Measured from where the eye really is, so a camera displaced by a wall shows here.
  float Range() const { return Distance(Eye()->Position(), Focus()); }

  void OrbitAndZoom();
  void BackAgainstAWall();
  void TakeTheTeleporter();

  Ref<Node> m_figure;
};

void MapsJourney::OrbitAndZoom() {
  StandAt({60, 52}, {25, 0, 0});
  EXPECT_NEAR(Range(), 15, 0.1);
  player.Shot("maps_town");

  DragWithRightButton({200, 0});
  // StandAt left the yaw at 0. The signed difference also rejects a turn the other way: a yaw of
  // 330 counts as -30.
  EXPECT_GT(DeltaAngle(0, Eye()->Euler().y), 20);
  DragWithRightButton({0, -100});
  EXPECT_GT(Eye()->Euler().x, 30);
  for (int notch = 0; notch < 10; ++notch) {
    Input::Post(WheelEvent{1});
    RunFrames();
  }
  // Ten notches bring the camera from 15 to 9.9, about half a unit each.
  EXPECT_NEAR(Range(), 9.9, 0.1);
  player.Shot("maps_orbited");
}

void MapsJourney::BackAgainstAWall() {
  // The keep's wall close behind: the camera rises over it or swings beside it, and keeps more than its nearest
  // distance, clear of the wall.
  StandAt({60, 99}, {15, 180, 0});
  EXPECT_GT(Range(), 2.5f);
  // The ray runs from the figure's focus to the eye and no further, so a hit would mean an
  // obstacle hides the figure.
  const Ray toEye{Focus(), Normalized(Eye()->Position() - Focus())};
  EXPECT_FALSE(Physics::Raycast(toEye, Range(), Layer::Mask(Layer::kObstacle)));
  player.Shot("maps_wall");
}

void MapsJourney::TakeTheTeleporter() {
  Orbit()->addDistance(10);
  StandAt({101, 60}, {18, 80, 0});
  player.Shot("maps_teleporter");
  const auto& teles = SceneTeleMgr::Inst().m_teles;
  const auto toTheVale = teles.Find([](const auto& tele) { return tele->toMapId == 100002; });
  ASSERT_TRUE(toTheVale);
  // Passing the teleporter's own position spares the figure from having to walk onto it.
  SceneTeleMgr::Inst().CheckTransMap(toTheVale->pos);
  EXPECT_EQ(server.Expect<TransSceneReq>().instanceId(), 230100001);
}

void MapsJourney::TestBody() {
  Arrive(kTown, "town");
  OrbitAndZoom();
  BackAgainstAWall();
  TakeTheTeleporter();

  Arrive(kField, "field");
  EXPECT_FALSE(scene.hasSendCMD());
  const Vec3 born = sjo::asVector3(scene.json->born.First()->pos);
  StandAt({born.x, born.z}, {25, 90, 0});
  player.Shot("maps_field");
}

TEST(Journey, Maps) { MapsJourney().TestBody(); }

}  // namespace
}  // namespace kelm
