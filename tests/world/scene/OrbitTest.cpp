#include <tuple>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriangleTree.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/MapTest.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/camera/SceneLookData.h"
#include "world/scene/camera/SceneMouse.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

class Orbit : public EngineTest {
 protected:
  Orbit() {
    orbit->target = Node::Create("hero");
    orbit->targetY = 0;
    orbit->SetTransformLook(camera->AddComponent<Camera>());
  }

  float Range() const { return Distance(camera->Position(), orbit->target->Position()); }
  float Pitch() const { return DeltaAngle(0, camera->Euler().x); }
  float Yaw() const { return DeltaAngle(0, camera->Euler().y); }

  static Ref<Node> Wall(Vec3 position, Vec3 size) {
    const Ref<Node> wall = Node::Create("wall");
    wall->SetLayer(Layer::kObstacle);
    wall->SetLocal(position, kNoRotation, size);
    wall->AddComponent<BoxCollider>();
    return wall;
  }

  static void Drag(Vec2 by) {
    DragAcross({600, 400}, Vec2(600, 400) + by);
    RunSeconds(0.5f);
  }

  Ref<Node> camera = Node::Create("Camera");
  Ref<SceneLookData> orbit = Node::Create("orbit")->AddComponent<SceneLookData>();
};

TEST_F(Orbit, ADragTurnsOneAxisAndThePitchKeepsItsLimits) {
  Drag({100, 20});
  EXPECT_GT(Yaw(), 10);
  EXPECT_NEAR(Pitch(), 0, 0.01);
  for (int i = 0; i < 4; ++i) Drag({0, 300});
  EXPECT_NEAR(Pitch(), -40, 0.1);

  orbit->SetRotationX(20, 35);
  RunSeconds(1);
  EXPECT_NEAR(Pitch(), 20, 0.1);
}

// A camera locked against turning, or against the player altogether, is not turned by a drag.
TEST_F(Orbit, ADragTurnsNoLockedCamera) {
  for (bool SceneLookData::* lock : {&SceneLookData::locked_rotation, &SceneLookData::locked_user}) {
    (*orbit).*lock = true;
    Drag({100, 20});
    EXPECT_NEAR(Yaw(), 0, 0.01);
    EXPECT_NEAR(Pitch(), 0, 0.01);
    (*orbit).*lock = false;
  }
}

// A view set anew in the midst of a turn stands at the turn's end, also where there is nothing to follow yet, and
// stays there once there is.
TEST_F(Orbit, AViewSetAnewEndsATurnUnderWay) {
  const Ref<Node> hero = orbit->target;
  orbit->ratioTween = 1;  // a turn of some thirty frames
  orbit->addRotationY(90);
  RunFrames();
  ASSERT_GT(Yaw(), 0.1);
  ASSERT_LT(Yaw(), 89);
  orbit->target = nullptr;
  orbit->validateNow();
  EXPECT_NEAR(Yaw(), 90, 0.01);
  orbit->target = hero;
  RunFrames();
  EXPECT_NEAR(Yaw(), 90, 0.01);
}

// A camera whose template turns it by the mouse's axes turns with a drag as well.
TEST_F(Orbit, ADragTurnsACameraThatFollowsTheMouseAxes) {
  orbit->use_rotate_axes = true;
  Drag({100, 20});
  EXPECT_GT(Yaw(), 10);
  EXPECT_NEAR(Pitch(), 0, 0.01);
}

// A press that moves further than the threshold within a frame is a drag, and its release is no click.
TEST_F(Orbit, OnlyAPressThatStaysPutIsAClick) {
  SceneMouse mouse(static_cast<int>(MouseButton::Left));
  int clicks = 0;
  mouse.onMouseClick = [&](const SceneMouse&) { ++clicks; };
  // The last: a move that is seen only as the button comes up.
  for (const auto& [step, watched, click] : {std::tuple{2.0f, true, 1}, {40.0f, true, 0}, {40.0f, false, 0}}) {
    clicks = 0;
    MouseDownAt({600, 400});
    mouse.onUpdate(25);
    MoveMouseTo({600 + step, 400});
    if (watched) mouse.onUpdate(25);
    ReleaseMouse();
    mouse.onUpdate(25);
    EXPECT_EQ(clicks, click) << step << ' ' << watched;
  }
}

// An ease given a new end on its way goes on from where it stands, not from where it began.
TEST_F(Orbit, AnEaseGivenANewEndGoesOnFromWhereItStands) {
  SceneLookData::tween_float ease;
  ease.Set(0);
  ASSERT_TRUE(ease.TryStartTween(10, 0.01f));
  ease.tween(0.3f, 1);
  const float reached = ease.now();
  ASSERT_GT(reached, 0);
  ASSERT_TRUE(ease.TryStartTween(20, 0.01f));
  EXPECT_NEAR(ease.delta(), 20 - reached, 1e-4f);
}

TEST_F(Orbit, AnUpwardPitchGivenAsALargeAngleDoesNotJumpToTheTop) {
  orbit->SetRotate(350, 0, 0);
  orbit->addRotationX(2);
  RunSeconds(1);
  EXPECT_NEAR(Pitch(), -8, 0.1);
}

TEST_F(Orbit, TheWheelAndAPinchZoomAtOnce) {
  Input::Post(WheelEvent{1});
  RunFrames();
  EXPECT_NEAR(Range(), 14.49, 0.01);

  Input::Post(TouchEvent{1, TouchPhase::Began, {400, 300}});
  Input::Post(TouchEvent{2, TouchPhase::Began, {800, 300}});
  RunFrames(3);
  Input::Post(TouchEvent{2, TouchPhase::Moved, {700, 300}});
  RunFrames(3);
  EXPECT_NEAR(Range(), 15, 0.01);
}

TEST_F(Orbit, SceneryPullsTheCameraInAndLetsItBackOut) {
  const Ref<Node> wall = Wall({0, 0, -6.5f}, {10, 10, 1});
  RunSeconds(1);
  EXPECT_NEAR(Range(), 5, 0.01);
  // Nearer than a few metres, the camera rises over the player until it has room for its distance, up to a few
  // metres, or where no pitch has it, swings aside to look along the wall: it stands clear of the wall, over it or
  // beside it, rather than in it or on the player's back.
  for (const auto [face, range, pitch, yaw] :
       {std::tuple{2.5f, 15.f, 65.f, 0.f}, {1.5f, 15.f, 75.f, 0.f}, {0.5f, 15.f, 0.f, 90.f}}) {
    wall->SetLocalZ(-face - 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(Range(), range, 0.01) << "a wall " << face << " back";
    EXPECT_NEAR(Pitch(), pitch, 0.01) << "a wall " << face << " back";
    EXPECT_NEAR(std::abs(Yaw()), yaw, 0.01) << "a wall " << face << " back";
    EXPECT_TRUE(camera->Position().z > -face || camera->Position().y > 5) << "the camera is in the wall";
  }
  // Under a low roof there is no room above either: it swings aside, along the wall, to where it has room for the
  // nearest distance, rather than closing in on the player's head. A drag still turns it, and the wheel still zooms.
  const Ref<Node> roof = Wall({0, 1.5f, 0}, {10, 1, 10});
  for (const float face : {1.5f, 0.5f}) {
    wall->SetLocalZ(-face - 0.5f);
    RunSeconds(1);
    EXPECT_GE(Range(), 2 - 0.01) << "a wall " << face << " back under a roof";
    EXPECT_NEAR(Pitch(), 0, 0.01) << "a wall " << face << " back under a roof";
    EXPECT_GE(std::abs(Yaw()), 15 - 0.01) << "a wall " << face << " back under a roof";
    EXPECT_TRUE(camera->Position().z > -face || std::abs(camera->Position().x) > 5) << "the camera is in the wall";
  }
  const float side = Sign(Yaw());
  Drag({side * 500, 0});
  EXPECT_GT(side * Yaw(), 100) << "a drag round to the open side";
  EXPECT_NEAR(Yaw(), DeltaAngle(0, orbit->getRotate().y), 0.01) << "where the drag put it";
  EXPECT_NEAR(Range(), 15, 0.01) << "a drag round to the open side";
  Input::Post(WheelEvent{1});
  RunSeconds(1);
  EXPECT_NEAR(Range(), 14.49, 0.01) << "the wheel";
  roof->Destroy();
  orbit->SetRotate(0, 0, 0);
  orbit->_distance = 3;
  wall->SetLocalZ(-30);
  RunSeconds(2);
  ASSERT_NEAR(Yaw(), 0, 0.01);
  ASSERT_NEAR(Range(), 3, 0.01);
  orbit->_distance = 15;

  wall->SetLocal({0, -1, -15}, kNoRotation, {10, 1, 9});  // A roof just below, from 10.5 back.
  RunFrames();
  EXPECT_LT(Range(), 5);
  RunSeconds(1);
  EXPECT_NEAR(Range(), 10.2, 0.01);
  wall->SetLocal({0, -1, -11}, kNoRotation, {10, 1, 20});  // A roof below every distance: the nearest one it is.
  RunSeconds(1);
  EXPECT_NEAR(Range(), 2, 0.01);

  // A view set anew stands clear of the wall behind it at once.
  wall->SetLocal({0, 0, -6.5f}, kNoRotation, {10, 10, 1});
  RunFrames();
  orbit->validateNow();
  EXPECT_NEAR(Range(), 5, 0.01);

  // Lifted over a wall close behind, or swung beside one, it comes back to the player's own pitch, yaw and distance
  // once clear of it.
  for (const float face : {1.5f, 0.5f}) {
    wall->SetLocalZ(-face - 0.5f);
    RunSeconds(1);
    ASSERT_TRUE(Pitch() > 45 || std::abs(Yaw()) > 45) << "a wall " << face << " back";
    wall->SetLocalZ(-30);
    RunSeconds(3);
    EXPECT_NEAR(Pitch(), 0, 0.01);
    EXPECT_NEAR(Yaw(), 0, 0.01);
    EXPECT_NEAR(Range(), 15, 0.01);
  }
}

// A house's wall beside the camera, though it stands nowhere between it and the player, would fill a side of the
// picture: the camera comes in past it, and the wheel brings it nearer from there at once.
TEST_F(Orbit, AWallBesideTheCameraBringsItInAndTheWheelZoomsFromThere) {
  const Ref<Node> wall = Wall({-1.5f, 0, -11}, {1, 10, 8});
  RunSeconds(1);
  const float pulled = Range();
  EXPECT_LT(pulled, 12) << "the wall fills the left of the picture";
  Input::Post(WheelEvent{1});
  RunSeconds(1);
  EXPECT_NEAR(Range(), pulled - orbit->speedMouseWheel, 0.01) << "the wheel";
  wall->Destroy();
  RunSeconds(3);
  EXPECT_NEAR(Range(), pulled - orbit->speedMouseWheel, 0.01) << "the player's own distance is where the wheel left it";
}

// A low roof behind the player that the line to the head passes over, but that would hide the body, brings the camera
// in until the body is seen, and on past the roof, which would fill the foot of the picture just under the camera.
TEST_F(Orbit, TheCameraComesInUntilARoofBehindNoLongerHidesTheBody) {
  orbit->targetY = 1.4f;
  const auto fromHead = [&] { return Distance(camera->Position(), orbit->target->Position() + kUp * 1.4f); };
  const Ref<Node> roof = Wall({0, 0.8f, -5.5f}, {10, 0.2f, 5});
  RunSeconds(1);
  EXPECT_NEAR(fromHead(), 4.2, 0.01);
  roof->Destroy();
  RunSeconds(2);
  EXPECT_NEAR(fromHead(), 15, 0.01);
}

// Under a ceiling, with a floor round the player's feet that hides the body from every place of the camera, it keeps
// its nearest distance.
TEST_F(Orbit, WhereNothingShowsTheBodyTheCameraKeepsItsNearestDistance) {
  orbit->targetY = 1.4f;
  for (const auto& [at, size] : {std::pair{Vec3(0, 1.9f, 0), Vec3(40, 0.2f, 40)},
                                 {Vec3(0, 0.8f, 10.1f), Vec3(40, 0.1f, 20)},
                                 {Vec3(0, 0.8f, -10.1f), Vec3(40, 0.1f, 20)},
                                 {Vec3(10.1f, 0.8f, 0), Vec3(20, 0.1f, 0.2f)},
                                 {Vec3(-10.1f, 0.8f, 0), Vec3(20, 0.1f, 0.2f)}}) {
    Wall(at, size);
  }
  RunSeconds(1);
  EXPECT_NEAR(Distance(camera->Position(), orbit->target->Position() + kUp * 1.4f), 2, 0.01);
}

// A house beside the way to the hero, nowhere between the camera and her, that fills a whole side column of the
// picture, a quarter of it, brings the camera in front of it, though no nearer than a few metres; a lower one that
// fills less of the column leaves the camera at its distance.
TEST_F(Orbit, AHouseThatFillsAQuarterOfThePictureBringsTheCameraInFrontOfIt) {
  const Ref<Node> house = Wall({-7, 0, -7}, {2, 20, 10});
  RunSeconds(2);
  EXPECT_LT(Range(), 14) << "the house fills the left of the picture";
  EXPECT_GE(Range(), 4 - 0.01) << "a few metres are left";
  house->SetLocal({-7, -2.25f, -7}, kNoRotation, {2, 5.5f, 10});  // up to half a metre above the eye
  RunSeconds(3);
  EXPECT_NEAR(Range(), 15, 0.01) << "the lower house fills less than a quarter";
}

// It swings behind the target after a pause, unless a drag turns it in the meantime.
TEST_F(Orbit, ItSwingsBehindTheTargetAfterAPauseWithoutADrag) {
  orbit->target->SetLocalEuler({0, 90, 0});
  orbit->setTweenFollow(true, false);
  RunSeconds(1.4f);
  EXPECT_NEAR(Yaw(), 0, 0.01);
  RunSeconds(6);
  EXPECT_NEAR(Yaw(), 90, 1);

  orbit->target->SetLocalEuler({0, 180, 0});
  orbit->setTweenFollow(true, true);
  Drag({100, 0});
  const float dragged = Yaw();
  ASSERT_GT(std::abs(DeltaAngle(90, dragged)), 10);
  RunSeconds(8);
  EXPECT_NEAR(Yaw(), dragged, 0.01);
}

TEST_F(Orbit, ALockedCameraStaysUnlessItIsSnapped) {
  orbit->locked = true;
  orbit->target->SetLocalX(30);
  RunSeconds(1);
  EXPECT_NEAR(camera->Position().x, 0, 0.01);
  orbit->renderNowTarget();
  EXPECT_NEAR(camera->Position().x, 30, 0.01);
}

TEST_F(Orbit, ThePlayersOwnDistanceReturnsAfterTwoBosses) {
  const Ref<SceneLookAction> action = Node::Create("action")->AddComponent<SceneLookAction>();
  action->_distance = 7;
  SceneCameraMgr::Inst().setBoss(nullptr, 3);
  SceneCameraMgr::Inst().setBoss(nullptr, 5);
  EXPECT_EQ(action->_distance, 20);
  SceneCameraMgr::Inst().setBoss(nullptr, 0);
  EXPECT_EQ(action->_distance, 7);
  EXPECT_EQ(action->maxDistance, 15);
  SceneCameraMgr::Inst().setBoss(nullptr, 1);
  EXPECT_EQ(action->_distance, 16) << "the least distance a boss may ask for";
}

using SceneTouches = MapTest;

TEST_F(SceneTouches, OneFingerTurnsAndTwoZoomUnlessThePlayerIsLockedOut) {
  Enter(kTown);
  Application::SetPlatform(PlatformKind::Ios);
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  orbit->target = Node::Create("hero");
  orbit->locked_hit = true;  // the touches alone: the scenery about the map's corner would pull the camera in
  const auto touch = [](int finger, TouchPhase phase, float x) {
    Input::Post(TouchEvent{finger, phase, {x, 300}});
    RunFrames(2);
  };
  touch(1, TouchPhase::Began, 400);
  touch(1, TouchPhase::Moved, 500);
  EXPECT_GT(orbit->getRotate().y, 5);

  touch(2, TouchPhase::Began, 700);
  touch(2, TouchPhase::Moved, 800);
  EXPECT_NEAR(orbit->_distance, 14.49, 0.01);
  // A second finger put down again starts a pinch of its own: where it lands zooms nothing.
  touch(2, TouchPhase::Ended, 800);
  touch(2, TouchPhase::Began, 450);
  EXPECT_NEAR(orbit->_distance, 14.49, 0.01);
  SceneCameraMgr::Inst().SetLockUser(true);
  touch(2, TouchPhase::Moved, 900);
  EXPECT_NEAR(orbit->_distance, 14.49, 0.01);
  Application::SetPlatform(PlatformKind::Desktop);
}

// What the scene draws, read from its triangles: whether anything of it stands on the way between two points, and how
// much of the picture it fills near the camera.
class DrawnParts {
 public:
  template <typename Takes>
  explicit DrawnParts(Takes takes) {
    for (const Ref<Node>& root : Scene::AllRoots()) {
      for (const Ref<MeshRenderer>& mesh : root->GetComponentsInChildren<MeshRenderer>()) {
        if (takes(*mesh->GetNode())) m_parts.Add({mesh->GetNode(), TriangleTree::Of(mesh->GetMesh())});
      }
    }
  }

  bool IsEmpty() const { return m_parts.IsEmpty(); }

  // A ray meets only the faces turned to it, so the way is tried in both directions.
  bool Hides(Vec3 from, Vec3 to) const {
    return m_parts.Exists([&](const auto& part) {
      const Vec3 a = part.first->ToLocal(from);
      const Vec3 b = part.first->ToLocal(to);
      return part.second->FirstCrossing(a, b) || part.second->FirstCrossing(b, a);
    });
  }

  // Of the middles of a grid of 8 by 6 over the camera's picture, how many meet a part nearer than `reach`.
  int NearInPicture(const SceneLookAction& orbit, float reach) const {
    const Ref<Camera> lens = orbit.looker->GetComponent<Camera>();
    const float up = std::tan(lens->fieldOfView * kDegToRad / 2);
    const float across = up * lens->Aspect();
    const Vec3 eye = orbit.looker->Position();
    int near = 0;
    for (int column = 0; column < 8; ++column) {
      for (int row = 0; row < 6; ++row) {
        const Vec3 way = orbit.looker->Rotation() * Vec3((column - 3.5f) / 4 * across, (row - 2.5f) / 3 * up, 1);
        near += Hides(eye, eye + Normalized(way) * reach);
      }
    }
    return near;
  }

 private:
  List<std::pair<Ref<Node>, std::shared_ptr<TriangleTree>>> m_parts;
};

// About Finn's camp, the Wallow and the wolves' meadow, wherever the hero stands and whichever way the camera looks, no
// tent, crate, trunk or crown stands between the camera and her, nor does a crown near the camera fill a side of the
// picture. What the props hide is read from the triangles that are drawn, whatever the rays of the camera meet.
TEST_F(SceneTouches, NoPropOfTheValeHidesTheHeroOrFillsASideOfThePicture) {
  Enter(kField);
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  ASSERT_TRUE(orbit);
  orbit->target = Node::Create("hero");
  const DrawnParts props([](const Node& node) { return node.Name().starts_with("props "); });
  ASSERT_FALSE(props.IsEmpty());
  int views = 0;
  float worst = 0;
  int crowded = 0;
  List<std::string> hidden;
  for (const auto& [low, high] :
       {std::pair{Vec2(26, 44), Vec2(40, 58)}, {Vec2(36, 28), Vec2(50, 42)}, {Vec2(82, 46), Vec2(96, 60)}}) {
    for (float x = low.x; x <= high.x; x += 1) {
      for (float z = low.y; z <= high.y; z += 1) {
        Vec3 at;
        if (!MapMgr::Inst().FindNearestPos({x, 0, z}, at, 0.05f)) continue;
        orbit->target->SetPosition(at);
        for (float yaw = 0; yaw < 360; yaw += 30) {
          orbit->SetRotate(25, yaw, 0);
          orbit->validateNow();
          ++views;
          const Vec3 eye = orbit->looker->Position();
          if (props.Hides(eye, at + kUp * (orbit->targetY / 4)) || props.Hides(eye, at + kUp * orbit->targetY)) {
            hidden.Add(fmt::format("({} {}) {}", at.x, at.z, yaw));
          }
          // The share of the picture that props nearer than half the way to her fill.
          const float share = props.NearInPicture(*orbit, Distance(eye, at + kUp * orbit->targetY) / 2) / 48.f;
          worst = std::max(worst, share);
          crowded += share > 1 / 6.f;
        }
      }
    }
  }
  EXPECT_GT(views, 5000);
  EXPECT_TRUE(hidden.IsEmpty()) << hidden.Count() << " of " << views << " views, such as " << hidden.First();
  EXPECT_LT(crowded * 500, views) << crowded << " of " << views << " views have props near the camera fill more "
                                  << "than a sixth of the picture, up to " << worst;
}

// Where the hero stands beside Edda after leaving a dungeon, and under the tree by the vale's lake, whichever way the
// camera looks, no house, roof, tree or crown drawn there stands between the camera and her, nor does one that the
// camera has come past fill a quarter of the picture. What is drawn is read from its triangles, whatever the rays of
// the camera meet.
TEST_F(SceneTouches, BesideEddaAndUnderTheValesTreeNothingDrawnHidesTheHeroOrFillsTheView) {
  for (const auto& [map, spot] :
       {std::pair{kTown, Vec2(79, 58)}, {kTown, Vec2(81.4f, 57.4f)}, {kField, Vec2(80, 84)}}) {
    Enter(map);
    const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
    ASSERT_TRUE(orbit);
    orbit->target = Node::Create("hero");
    const DrawnParts drawn(
        [](const Node& node) { return node.GetLayer() == Layer::kObstacle || node.GetLayer() == Layer::kScenery; });
    ASSERT_FALSE(drawn.IsEmpty());
    Vec3 at;
    ASSERT_TRUE(MapMgr::Inst().FindNearestPos({spot.x, 0, spot.y}, at, 0.05f));
    orbit->target->SetPosition(at);
    for (float yaw = 0; yaw < 360; yaw += 15) {
      orbit->SetRotate(25, yaw, 0);
      orbit->validateNow();
      const Vec3 eye = orbit->looker->Position();
      const Vec3 head = at + kUp * orbit->targetY;
      EXPECT_FALSE(drawn.Hides(eye, at + kUp * (orbit->targetY / 4)) || drawn.Hides(eye, head))
          << "at " << spot.x << " " << spot.y << ", looking " << yaw;
      // The share of the picture that what is drawn fills nearer than half the way to her.
      const int near = drawn.NearInPicture(*orbit, Distance(eye, head) / 2);
      EXPECT_LT(near, 12) << "at " << spot.x << " " << spot.y << ", looking " << yaw << ", " << Distance(eye, head)
                          << " back";
    }
  }
}

}  // namespace
}  // namespace kelm
