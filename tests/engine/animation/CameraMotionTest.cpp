#include <limits>

#include "engine/animation/CameraPathPlayer.h"
#include "engine/animation/CameraShake.h"
#include "engine/animation/PathMarker.h"
#include "engine/animation/Spline.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using CameraShakeTest = EngineTest;
using CameraPathTest = EngineTest;

// Frames of a quarter of a second each, which add up exactly.
void StepQuarters(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step(0.25f);
}

TEST_F(CameraShakeTest, MovesThePictureOfTheSceneCameraOnlyAndDiesDown) {
  const auto scene = Node::Create("scene")->AddComponent<Camera>();
  const auto flat = Node::Create("interface")->AddComponent<Camera>();
  flat->orthographic = true;
  float widest = 0;
  FrameLoop::At(FramePhase::Draw) += [&] {
    widest = std::max(widest, Length(scene->viewOffset));
    EXPECT_EQ(scene->GetNode()->Position(), kZero);
    EXPECT_EQ(flat->viewOffset, kZero);
  };
  CameraShake::ShakeAll({.count = 2, .amount = {0, 1, 0}, .distance = 2, .speed = 2 * kPi, .decay = 0.5f});

  for (const float expected : {2, 1, 0}) {
    RunSeconds(1);
    EXPECT_NEAR(std::exchange(widest, 0), expected, 0.05f);
  }
}

// A camera that rides on another moves with that one's shake of its place, and is not moved again on its own; a shake
// of the picture alone reaches each.
TEST_F(CameraShakeTest, ACameraRidingOnAnotherIsMovedOnlyByThatOnesShake) {
  const auto outer = Node::Create("outer")->AddComponent<Camera>();
  const auto inner = Node::Create("inner", outer->GetNode())->AddComponent<Camera>();
  float farthest = 0;
  float innerOffset = 0;
  FrameLoop::At(FramePhase::Draw) += [&] {
    farthest = std::max(farthest, Length(outer->GetNode()->Position()));
    EXPECT_EQ(inner->GetNode()->LocalPosition(), kZero);
    innerOffset = std::max(innerOffset, Length(inner->viewOffset));
  };
  CameraShake::ShakeAll(
      {.kind = ShakeKind::LocalPosition, .count = 2, .amount = {0, 1, 0}, .distance = 1, .speed = 2 * kPi});
  RunSeconds(1);
  EXPECT_GT(farthest, 0.5f);
  EXPECT_EQ(innerOffset, 0);

  CameraShake::ShakeAll({.count = 2, .amount = {0, 1, 0}, .distance = 1, .speed = 2 * kPi});
  RunSeconds(1);
  EXPECT_GT(innerOffset, 0.5f);
}

// Settings from a table may ask for no swings, or a speed that never gets through one: such a shake is none, and
// does not hold the camera for good.
TEST_F(CameraShakeTest, AShakeWithNoSwingsOrNoSpeedForwardIsNone) {
  const auto camera = Node::Create("camera")->AddComponent<Camera>();
  const auto shake = camera->GetNode()->AddComponent<CameraShake>();
  float widest = 0;
  FrameLoop::At(FramePhase::Draw) += [&] { widest = std::max(widest, Length(camera->viewOffset)); };
  for (const auto& [count, speed] : {std::pair(0, 2 * kPi), std::pair(-1, 2 * kPi), std::pair(2, 0.0f),
                                     std::pair(2, -2 * kPi), std::pair(2, std::numeric_limits<float>::quiet_NaN())}) {
    shake->Shake({.count = count, .amount = {0, 1, 0}, .distance = 1, .speed = speed});
    EXPECT_FALSE(shake->IsShaking()) << count << " swings at " << speed;
    RunSeconds(1);
    EXPECT_FALSE(shake->IsShaking()) << count << " swings at " << speed;
    EXPECT_EQ(std::exchange(widest, 0), 0) << count << " swings at " << speed;
  }
}

// An interface camera joins in as strongly as the shake asks; a shake in real time runs on while the game's time stands
// still, and one in the game's time waits with it.
TEST_F(CameraShakeTest, AnInterfaceCameraJoinsInByItsShareAndAShakeKeepsItsTime) {
  const auto scene = Node::Create("scene")->AddComponent<Camera>();
  const auto flat = Node::Create("interface")->AddComponent<Camera>();
  flat->orthographic = true;
  float sceneWidest = 0;
  float flatWidest = 0;
  FrameLoop::At(FramePhase::Draw) += [&] {
    sceneWidest = std::max(sceneWidest, Length(scene->viewOffset));
    flatWidest = std::max(flatWidest, Length(flat->viewOffset));
  };
  const ShakeSettings settings{
      .count = 1, .amount = {0, 1, 0}, .distance = 2, .speed = 2 * kPi, .decay = 0, .interfaceFactor = 0.5f};
  CameraShake::ShakeAll(settings);
  RunSeconds(1.1f);
  EXPECT_NEAR(sceneWidest, 2, 0.05f);
  EXPECT_NEAR(flatWidest, 1, 0.05f);
  EXPECT_FALSE(scene->GetComponent<CameraShake>()->IsShaking());

  Clock::SetTimeScale(0);
  const auto shake = scene->GetComponent<CameraShake>();
  shake->Shake({.count = 1, .amount = {0, 1, 0}, .distance = 2, .speed = 2 * kPi, .scaledTime = false});
  RunSeconds(1.1f);
  EXPECT_FALSE(shake->IsShaking()) << "the shake in real time is over";
  shake->Shake(settings);
  RunSeconds(1.1f);
  EXPECT_TRUE(shake->IsShaking()) << "the shake in the game's time waits";
  Clock::SetTimeScale(1);
  RunSeconds(1.1f);
  EXPECT_FALSE(shake->IsShaking());
}

// A camera on a disabled camera's node is shaken on its own; one cancelled, or hidden, is back in place at once.
TEST_F(CameraShakeTest, AShakeCancelledOrHiddenPutsTheCameraBack) {
  const auto outer = Node::Create("outer")->AddComponent<Camera>();
  const auto inner = Node::Create("inner", outer->GetNode())->AddComponent<Camera>();
  outer->SetEnabled(false);
  CameraShake::ShakeAll({.kind = ShakeKind::LocalPosition, .distance = 1, .speed = 2 * kPi});
  const auto shake = inner->GetNode()->GetComponent<CameraShake>();
  ASSERT_TRUE(shake);
  EXPECT_TRUE(shake->IsShaking());

  float farthest = 0;
  FrameLoop::At(FramePhase::Draw) += [&] { farthest = std::max(farthest, Length(inner->GetNode()->LocalPosition())); };
  FrameLoop::At(FramePhase::Draw) += [&] {
    if (farthest > 0.5f && shake->IsShaking()) shake->Cancel();
  };
  RunSeconds(1);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(inner->GetNode()->LocalPosition(), kZero);

  shake->Shake({.kind = ShakeKind::LocalPosition, .distance = 1, .speed = 2 * kPi});
  inner->GetNode()->SetActive(false);
  EXPECT_FALSE(shake->IsShaking());

  // Hidden while it is out of place, in the middle of a frame.
  farthest = 0;
  inner->GetNode()->SetActive(true);
  shake->Shake({.kind = ShakeKind::LocalPosition, .distance = 1, .speed = 2 * kPi});
  bool hidden = false;
  FrameLoop::At(FramePhase::Draw) += [&] {
    if (!hidden && inner->GetNode()->LocalPosition() != kZero) {
      hidden = true;
      inner->GetNode()->SetActive(false);
    }
  };
  RunSeconds(1);
  ASSERT_TRUE(hidden);
  EXPECT_EQ(inner->GetNode()->LocalPosition(), kZero);
}

// A shake ends with the frame that completes its swings.
TEST_F(CameraShakeTest, EndsWithTheFrameThatCompletesItsSwings) {
  const auto shake = Node::Create("camera")->AddComponent<CameraShake>();
  shake->Shake({.count = 1, .speed = 2 * kPi});
  StepQuarters(3);
  EXPECT_TRUE(shake->IsShaking());
  StepQuarters(1);
  EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraShakeTest, WhatSteersTheCameraNeverSeesItOutOfPlace) {
  const auto node = Node::Create("camera");
  node->SetPosition({7, 8, 9});
  Vec3 drawnAt;
  FrameLoop::At(FramePhase::Draw) += [&] { drawnAt = node->Position(); };
  node->AddComponent<CameraShake>()->Shake({.kind = ShakeKind::LocalPosition, .rotationAmount = kOne, .distance = 1});
  RunFrames();
  EXPECT_GT(Distance(drawnAt, Vec3(7, 8, 9)), 1);
  EXPECT_EQ(node->Position(), Vec3(7, 8, 9));
  EXPECT_EQ(node->Rotation(), kNoRotation);
}

TEST_F(CameraPathTest, RunsEvenlyThroughItsPointsAndAnnouncesThem) {
  const auto camera = Node::Create("camera");
  const auto path = Node::Create("path")->AddComponent<CameraPathPlayer>();
  path->InsertPoint(0, {2, 0, 0}, kNoRotation);
  path->InsertPoint(1, {20, 0, 10}, FromEuler(0, 90, 0));
  path->InsertPoint(0, {0, 0, 0}, kNoRotation);
  path->GetNode()->Children()[1]->GetComponent<PathMarker>()->event = "roar";
  path->animatedObject = camera;
  path->animationTime = 2;
  std::string heard;
  path->started += [&] { heard += "<"; };
  path->pointReached += [&](int point) { heard += std::to_string(point); };
  path->customEvent += [&](const std::string& name) { heard += name; };
  path->finished += [&] { heard += ">"; };

  RunFrames(1);
  for (int frame = 0; frame < 50; ++frame) {
    const Vec3 before = camera->Position();
    RunFrames(1);
    EXPECT_NEAR(Distance(before, camera->Position()), path->Speed() * kTestFrameTime, 0.02f);
  }
  path->Pause();
  RunSeconds(1);
  EXPECT_EQ(heard, "<01roar");
  path->Play();
  RunSeconds(0.5f);
  EXPECT_EQ(heard, "<01roar<2>");
  EXPECT_EQ(camera->Position(), Vec3(20, 0, 10));
  EXPECT_TRUE(Approximately(camera->Rotation(), FromEuler(0, 90, 0)));
}

TEST_F(CameraPathTest, FinishesEvenWithNowhereToGo) {
  for (const int points : {0, 1, 3}) {
    const auto path = Node::Create("path")->AddComponent<CameraPathPlayer>();
    for (int i = 0; i < points; ++i) path->InsertPoint(i, kOne, FromEuler(0, 40 * i, 0));
    path->animatedObject = Node::Create("camera");
    path->animationTime = 0.5f;
    path->SetSpeed(path->PathLength() / path->animationTime);
    path->finished += [&] { path->GetNode()->Destroy(); };
    RunSeconds(0.6f);
    EXPECT_FALSE(path);
  }
}

// A spline passes through each of its points and comes round a corner on a bend, not at an angle.
TEST(Spline, PassesThroughItsPointsAndRoundsTheirCorners) {
  const Spline spline({kZero, {10, 0, 0}, {10, 0, 10}});
  for (const float before : {0.0f, -3.0f, NAN}) EXPECT_EQ(spline.PlaceAt(before), 0) << before;
  EXPECT_EQ(spline.PlaceAt(1000), 2);
  const Spline none(std::vector<Vec3>{});
  EXPECT_EQ(none.PlaceAt(5), 0);
  EXPECT_EQ(none.PositionAt(1), kZero);
  EXPECT_LT(Distance(spline.PositionAt(1), {10, 0, 0}), 0.001f);
  EXPECT_LT(Distance(spline.PositionAt(2), {10, 0, 10}), 0.001f);
  EXPECT_GT(std::abs(spline.PositionAt(0.9f).z), 0.1f);
  EXPECT_GT(std::abs(spline.PositionAt(1.1f).x - 10), 0.1f);
}

// A ride stopped ends where it is, and played again starts from its first point; a listener may stop it between
// two points reached in one frame, and a ride of no time is over in its first frame.
TEST_F(CameraPathTest, StopsAndStartsAgainAsAskedAndAListenerMayStopIt) {
  const auto path = Node::Create("path")->AddComponent<CameraPathPlayer>();
  path->playOnStart = false;
  path->InsertPoint(0, {0, 0, 10}, kNoRotation);
  path->InsertPoint(-4, {0, 0, 0}, kNoRotation);
  path->InsertPoint(9, {0, 0, 20}, kNoRotation);
  EXPECT_EQ(path->PointCount(), 3);
  path->animatedObject = Node::Create("camera");
  path->animationTime = 1;
  std::string heard;
  path->started += [&] { heard += "<"; };
  path->paused += [&] { heard += "="; };
  path->stopped += [&] { heard += "#"; };
  path->finished += [&] { heard += ">"; };
  path->pointReached += [&](int point) { heard += std::to_string(point); };

  path->Pause();
  path->Stop();
  EXPECT_EQ(heard, "") << "nothing to pause or stop";
  path->Play();
  StepQuarters(2);
  EXPECT_NEAR(path->animatedObject->Position().z, 10, 0.5f);
  path->Pause();
  path->Play();
  path->Stop();
  StepQuarters(2);
  EXPECT_FALSE(path->IsPlaying());
  EXPECT_NEAR(path->animatedObject->Position().z, 10, 0.5f);
  path->Play();
  EXPECT_EQ(path->animatedObject->Position(), kZero);
  StepQuarters(1);
  path->Play();
  StepQuarters(1);
  EXPECT_EQ(heard, "<01=<#<0<0") << "played while playing, it starts again";

  heard.clear();
  path->pointReached += [&](int point) {
    if (point == 1) path->Stop();
  };
  path->animationTime = 0;
  path->Play();
  StepQuarters(1);
  EXPECT_EQ(heard, "<01#");
  path->Play();
  path->pointReached.Clear();
  StepQuarters(1);
  EXPECT_EQ(heard, "<01#<>");
  EXPECT_EQ(path->animatedObject->Position(), Vec3(0, 0, 20));
}

// A path that only turns, in one place, spreads its turning evenly over its points.
TEST_F(CameraPathTest, APathThatOnlyTurnsTurnsEvenly) {
  const auto path = Node::Create("path")->AddComponent<CameraPathPlayer>();
  for (int i = 0; i < 3; ++i) path->InsertPoint(i, kOne, FromEuler(0, 40 * i, 0));
  path->animatedObject = Node::Create("camera");
  path->animationTime = 1;
  StepQuarters(2);
  EXPECT_EQ(path->animatedObject->Position(), kOne);
  EXPECT_NEAR(ToEuler(path->animatedObject->Rotation()).y, 40, 0.01f);
}

// A speed of nothing is no speed: the path keeps its time.
TEST_F(CameraPathTest, ASpeedOfNothingLeavesTheTime) {
  const auto path = Node::Create("path")->AddComponent<CameraPathPlayer>();
  path->InsertPoint(0, kZero, kNoRotation);
  path->InsertPoint(1, Vec3(10, 0, 0), kNoRotation);
  path->animationTime = 2;
  path->SetSpeed(0);
  EXPECT_EQ(path->animationTime, 2);
  path->SetSpeed(20);
  EXPECT_EQ(path->animationTime, 0.5f);
}

}  // namespace
}  // namespace kelm
