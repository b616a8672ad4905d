/*
 * Checks the easing curves as plain functions of progress, then the tweens that use them to move,
 * scale, turn and shake nodes or to feed a value to a callback. Each tween test starts its tweens,
 * lets game time pass frame by frame and compares the node with the place worked out for that
 * moment. Completion callbacks append words to a string, so one comparison shows which tweens
 * finished and in what order. Linear easing is chosen where a position part way has to be worked
 * out by hand.
 */
#include "engine/animation/Tween.h"

#include <limits>
#include <tuple>

#include "engine/animation/Ease.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using TweenTest = EngineTest;

// Every curve runs on from nothing to the whole without a jump at either end; the back curves go beyond on their way.
TEST(Ease, EachCurveRunsFromNothingToTheWholeWithoutAJump) {
  // The loops over curves count from zero up to OutBack, so a curve whose value comes after
  // OutBack would not be tested.
  for (int kind = 0; kind <= static_cast<int>(Ease::OutBack); ++kind) {
    const Ease ease = static_cast<Ease>(kind);
    EXPECT_NEAR(Eased(ease, 0.001f), 0, 0.01f) << kind;
    EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.01f) << kind;
  }
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0) << "it draws back";
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1) << "it overshoots";
}

// Each curve's own shape, half way and at a quarter or three quarters, and its bounds outside the range.
TEST(Ease, EachCurveHasItsShapeAndStaysWithinItsEnds) {
  // Expected values follow from each curve's formula. OutExpo is scaled to reach exactly one: at
  // half way (1 - 1/32) / (1 - 1/1024) is 992/1023, which is 1 - 31/1023. InBack at half way is
  // 2.70158 / 8 - 1.70158 / 4, or -0.0876975, and OutBack mirrors it about the middle.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutExpo, 0.5f, 1 - 31.0f / 1023},
      {Ease::OutExpo, 0.9f, 1 - 1.0f / 1023},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const auto& [ease, progress, expected] : cases) {
    EXPECT_NEAR(Eased(ease, progress), expected, 1e-5f) << static_cast<int>(ease) << " at " << progress;
  }
  for (int kind = 0; kind <= static_cast<int>(Ease::OutBack); ++kind) {
    const Ease ease = static_cast<Ease>(kind);
    // The ends are compared exactly, and a progress that is not a number counts as not yet begun.
    for (const float before : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) EXPECT_EQ(Eased(ease, before), 0);
    for (const float after : {1.0f, 1.5f, std::numeric_limits<float>::infinity()}) EXPECT_EQ(Eased(ease, after), 1);
  }
}

// Frames of a quarter of a second each, which add up exactly.
void StepQuarters(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step(0.25f);
}

TEST_F(TweenTest, EndsInTheFrameThatReachesItsTime) {
  const auto node = Node::Create("node");
  std::string completed;
  Tween::MoveTo(node, {8, 0, 0}, {.time = 0.5f, .ease = Ease::Linear, .onComplete = [&] { completed += "moved"; }});
  StepQuarters(1);
  EXPECT_EQ(node->Position(), Vec3(4, 0, 0));
  EXPECT_EQ(completed, "");
  StepQuarters(1);
  EXPECT_EQ(node->Position(), Vec3(8, 0, 0));
  EXPECT_EQ(completed, "moved");
  EXPECT_FALSE(Tween::IsRunning(node));
}

// A tween takes the place of the running one of its kind as it sets off: at once, or when its delay is over. The
// one replaced never completes, even where it would have in the next frame.
TEST_F(TweenTest, ANewTweenReplacesTheRunningOneOfItsKindAsItSetsOff) {
  const auto node = Node::Create("node");
  std::string completed;
  Tween::MoveTo(node, {4, 0, 0}, {.time = 1, .ease = Ease::Linear, .onComplete = [&] { completed += "first "; }});
  StepQuarters(3);
  // The first move has reached x = 3 and would end in the next frame. The second sets off from
  // there, so a quarter of its way on it stands at 3 * 0.75 = 2.25 and 4 * 0.25 = 1.
  Tween::MoveTo(node, {0, 4, 0}, {.time = 1, .ease = Ease::Linear, .onComplete = [&] { completed += "second "; }});
  StepQuarters(1);
  EXPECT_EQ(completed, "");
  EXPECT_EQ(node->Position(), Vec3(2.25f, 1, 0));

  // A change of scale is another kind of tween, so neither the running move nor the one queued
  // behind it ends this.
  Tween::ScaleTo(node, kOne * 3.0f, {.time = 1, .ease = Ease::Linear, .onComplete = [&] { completed += "grown "; }});
  Tween::MoveTo(node, {0, 0, 0},
                {.time = 0.5f, .delay = 0.5f, .ease = Ease::Linear, .onComplete = [&] { completed += "third "; }});
  StepQuarters(2);
  EXPECT_EQ(node->Position(), Vec3(0.75f, 3, 0)) << "the second runs on through the third's delay";
  StepQuarters(1);
  EXPECT_EQ(node->Position(), Vec3(0.375f, 1.5f, 0)) << "the third set off from where the second had got to";
  StepQuarters(1);
  EXPECT_EQ(completed, "grown third ");
  EXPECT_EQ(node->Position(), kZero);
  EXPECT_EQ(node->LocalScale(), kOne * 3.0f);
}

TEST_F(TweenTest, ASlideSetsOffFromWhereTheLastOneHadGotTo) {
  const auto parent = Node::Create("parent");
  parent->SetPosition({0, 50, 0});
  const auto node = Node::Create("node", parent);
  std::string completed;
  // At a speed, the time comes from the distance: 100 units at 50 a second take two seconds, so
  // one second covers half.
  Tween::MoveTo(node, {100, 50, 0}, {.speed = 50, .ease = Ease::Linear, .onComplete = [&] { completed += "out"; }});
  RunSeconds(1);
  EXPECT_NEAR(node->LocalPosition().x, 50, 1);

  Tween::MoveTo(node, {-0.1f, 0, 0},
                {.time = 1, .ease = Ease::Linear, .local = true, .onComplete = [&] { completed += "back"; }});
  RunSeconds(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 25, 1);
  // This runs past the moment at which the first slide would have ended, so its "out" would show
  // here had it survived. The target is compared exactly, because a finished tween must leave the
  // node on it without a rounding error.
  RunSeconds(2);
  EXPECT_EQ(node->LocalPosition(), Vec3(-0.1f, 0, 0));
  EXPECT_EQ(completed, "back");
  EXPECT_FALSE(Tween::IsRunning(node));
}

TEST_F(TweenTest, WaitsForItsDelayAndForAHiddenNodeAndStopsInPlace) {
  const auto node = Node::Create("node");
  Tween::MoveTo(node, {100, 0, 0}, {.delay = 1, .ease = Ease::Linear});
  RunSeconds(0.9f);
  // Moved while the delay still runs, the node shows that a tween takes its start when it sets
  // off. A tenth of a second of delay is left, and hidden time does not count. Of the 0.6 seconds
  // after it is shown, 0.5 go into the move from 80 to 100, which gives 90.
  node->SetPosition({80, 0, 0});
  node->SetActive(false);
  RunSeconds(3);
  node->SetActive(true);
  RunSeconds(0.6f);
  Tween::Stop(node);
  RunSeconds(1);
  EXPECT_NEAR(node->Position().x, 90, 0.5f);
}

TEST_F(TweenTest, ACompletionMayStartTheNextStageOrDestroyTheNode) {
  const auto node = Node::Create("node");
  const auto shrink = [&] { Tween::ScaleTo(node, kOne, {.time = 0.5f, .onComplete = [&] { node->Destroy(); }}); };
  Tween::ScaleTo(node, kOne * 2.0f, {.time = 0.5f, .onComplete = shrink});
  float value = 0;
  // The value falls from 1 to 0 in 0.4 seconds and then climbs back. At 0.7 seconds it is 0.3 /
  // 0.4 of the way up, which is 0.75.
  Tween::ValueTo(node, 1, 0, [&](float now) { value = now; }, {.time = 0.4f, .ease = Ease::Linear, .pingPong = true});
  RunSeconds(0.7f);
  EXPECT_NEAR(value, 0.75f, 0.05f);
  EXPECT_GT(node->LocalScale().x, 1);
  // By 1.2 seconds both stages of half a second are over, so the second completion has destroyed
  // the node and the reference held here reads as empty.
  RunSeconds(0.5f);
  EXPECT_FALSE(node);
}

// A tween of no time, and a move at a speed to where the node already stands, end at the next frame.
TEST_F(TweenTest, ATweenOfNoTimeEndsAtTheNextFrame) {
  const auto node = Node::Create("node");
  std::string completed;
  Tween::MoveTo(node, {5, 0, 0}, {.time = 0, .onComplete = [&] { completed += "moved "; }});
  RunFrames(1);
  EXPECT_EQ(node->Position(), Vec3(5, 0, 0));
  Tween::MoveTo(node, {5, 0, 0}, {.speed = 10, .onComplete = [&] { completed += "stayed"; }});
  RunFrames(1);
  EXPECT_EQ(completed, "moved stayed");
  EXPECT_FALSE(Tween::IsRunning(node));
}

TEST_F(TweenTest, AWheelMakesAllItsTurnsAndAShakeComesHome) {
  const auto wheel = Node::Create("wheel");
  Tween::RotateTo(wheel, {0, 0, -765}, {.time = 2, .ease = Ease::InOutCubic});
  Tween::Shake(wheel, {10, 10, 0}, {.local = true});
  float turned = 0;
  float farthest = 0;
  for (int frame = 0; frame < 70; ++frame) {
    const float before = ToEuler(wheel->Rotation()).z;
    RunFrames(1);
    // An angle read back cannot tell whole turns apart, so the turn is summed from the differences
    // between frames. That holds only while a frame turns the wheel by less than half a turn.
    turned += DeltaAngle(before, ToEuler(wheel->Rotation()).z);
    farthest = std::max(farthest, std::abs(wheel->Position().x));
  }
  EXPECT_NEAR(turned, -765, 0.1f);
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2), testing::Le(10)));
  EXPECT_EQ(wheel->Position(), kZero);
}

}  // namespace
}  // namespace kelm
