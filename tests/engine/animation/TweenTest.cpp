#include "engine/animation/Tween.h"

#include "engine/animation/Ease.h"

#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using TweenTest = EngineTest;

// Every curve runs on from nothing to the whole without a jump at either end; the back curves go beyond on their way.
TEST(Ease, EachCurveRunsFromNothingToTheWholeWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Ease::OutBack); ++kind) {
    const Ease ease = static_cast<Ease>(kind);
    EXPECT_NEAR(Eased(ease, 0.001f), 0, 0.01f) << kind;
    EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.01f) << kind;
  }
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0) << "it draws back";
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1) << "it overshoots";
}

TEST_F(TweenTest, ASlideSetsOffFromWhereTheLastOneHadGotTo) {
  const auto parent = Node::Create("parent");
  parent->SetPosition({0, 50, 0});
  const auto node = Node::Create("node", parent);
  std::string completed;
  Tween::MoveTo(node, {100, 50, 0}, {.speed = 50, .ease = Ease::Linear, .onComplete = [&] { completed += "out"; }});
  RunSeconds(1);
  EXPECT_NEAR(node->LocalPosition().x, 50, 1);

  Tween::MoveTo(node, {-0.1f, 0, 0},
                {.time = 1, .ease = Ease::Linear, .local = true, .onComplete = [&] { completed += "back"; }});
  RunSeconds(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 25, 1);
  RunSeconds(2);
  EXPECT_EQ(node->LocalPosition(), Vec3(-0.1f, 0, 0));
  EXPECT_EQ(completed, "back");
  EXPECT_FALSE(Tween::IsRunning(node));
}

TEST_F(TweenTest, WaitsForItsDelayAndForAHiddenNodeAndStopsInPlace) {
  const auto node = Node::Create("node");
  Tween::MoveTo(node, {100, 0, 0}, {.delay = 1, .ease = Ease::Linear});
  RunSeconds(0.9f);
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
  Tween::ValueTo(node, 1, 0, [&](float now) { value = now; }, {.time = 0.4f, .ease = Ease::Linear, .pingPong = true});
  RunSeconds(0.7f);
  EXPECT_NEAR(value, 0.75f, 0.05f);
  EXPECT_GT(node->LocalScale().x, 1);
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
    turned += DeltaAngle(before, ToEuler(wheel->Rotation()).z);
    farthest = std::max(farthest, std::abs(wheel->Position().x));
  }
  EXPECT_NEAR(turned, -765, 0.1f);
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2), testing::Le(10)));
  EXPECT_EQ(wheel->Position(), kZero);
}

}  // namespace
}  // namespace kelm
