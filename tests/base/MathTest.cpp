#include "base/Math.h"

#include <limits>

#include "base/Color.h"
#include "base/Curve.h"
#include "base/Geometry.h"
#include "tests/support/Near.h"

namespace kelm {
namespace {

TEST(Math, HeadingsAndEulerAnglesFollowTheWorld) {
  EXPECT_THAT(FromEuler(0, 90, 0) * kForward, Near(kRight));
  EXPECT_THAT(FromEuler(90, 0, 0) * kForward, Near(kDown));
  EXPECT_THAT(FromEuler(90, 90, 90) * kRight, Near(kRight));  // z takes it up, x forward, y back to the right
  EXPECT_THAT(Cross(kUp, kForward), Near(kRight));
  EXPECT_FLOAT_EQ(HeadingOf(kLeft), 270);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kLeft, kUp), -90);
}

TEST(Math, EulerAnglesComeBack) {
  for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(0, 180, 0), Vec3(90, 40, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), Near(angles, 0.01f));
  }
  const Quat straightUp = FromEuler(-90, 20, 50);
  EXPECT_NEAR(Angle(FromEuler(ToEuler(straightUp)), straightUp), 0, 0.01);
}

TEST(Math, AimingTakesZeroParallelAndOppositeVectors) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_EQ(FromToRotation(kZero, kUp), kNoRotation);
  for (const Vec3& aim : {kUp, kDown, kBack, kRight, Normalized(Vec3(1, -2, 3))}) {
    EXPECT_THAT(LookRotation(aim) * kForward, Near(aim));
    EXPECT_THAT(LookRotation(aim * 3.0f) * kForward, Near(aim)) << "a longer aim";
    EXPECT_THAT(LookRotation(aim, aim) * kForward, Near(aim)) << "along its own up";
    EXPECT_THAT(FromToRotation(-aim, aim * 3.0f) * -aim, Near(aim));
  }
  EXPECT_THAT(FromToRotation(kForward, kBack) * kUp, Near(kUp));
  EXPECT_THAT(LookRotation(kBack, kBack) * kUp, Near(kUp)) << "aimed along its up, it turns about the up, not over";
}

TEST(Math, BlendsClampAndTakeTheShortWay) {
  EXPECT_EQ(Lerp(2.0f, 4.0f, 7), 4);
  EXPECT_EQ(MoveTowards(kZero, kUp, 5), kUp);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(MoveTowardsAngle(350, 10, 20), 10) << "a step of exactly the way left lands on the target, not past 360";
  EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(Repeat(-1, 5), 4);
  EXPECT_THAT(Slerp(FromEuler(0, 350, 0), FromEuler(0, 10, 0), 0.5f) * kForward, Near(kForward));
  EXPECT_THAT(Slerp(kRight, kUp * 3.0f, 0.5f), Near(Normalized(Vec3(1, 1, 0)) * 2.0f));
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  float value = 0;
  float velocity = 500;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 0.01);
  // Standing on the target, a speed still carries it on for a while, as it would one frame short of it.
  float speed = 5;
  EXPECT_GT(SmoothDamp(10.0f, 10.0f, speed, 0.3f, 1 / 60.0f), 10);
  EXPECT_GT(speed, 0);
}

// Near means strictly inside the tolerance: a difference of exactly the tolerance is already apart.
TEST(Math, NearIsStrictlyInsideTheTolerance) {
  constexpr float kLeast = std::numeric_limits<float>::min();  // the floor of a float's tolerance near zero
  EXPECT_TRUE(Approximately(0.0f, kLeast / 2));
  EXPECT_FALSE(Approximately(0.0f, kLeast));
  constexpr float kApart = 1e-5f;  // how close two points are near
  EXPECT_TRUE(Approximately(Vec3(0, 0, 0), Vec3(0, kApart * 0.99f, 0)));
  EXPECT_FALSE(Approximately(Vec3(0, 0, 0), Vec3(0, kApart, 0)));
  EXPECT_TRUE(Approximately(Vec2(0, 0), Vec2(kApart * 0.99f, 0)));
  EXPECT_FALSE(Approximately(Vec2(0, 0), Vec2(kApart, 0)));
}

TEST(Color, ReadsHexAndClampsToBytes) {
  EXPECT_EQ(Color32(*Color::FromHex("#ed2b2b80")), Color32(0xed, 0x2b, 0x2b, 0x80));
  EXPECT_EQ(Color::FromHex("0a0B0c")->ToHex(), "0a0b0c");
  for (const char* bad : {"", "fff", "12345g", "-12345"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
  EXPECT_EQ(Color32(Color{2, -1, NAN, 0.5f}), Color32(255, 0, 0, 128));
}

// A rectangle holds its left and lower edges and not its right and upper ones, so rectangles side by side share
// no point: a tap on the line between two buttons lands on one of them.
TEST(Geometry, ARectHoldsItsLowEdgesOnly) {
  const Rect rect{1, 2, 3, 4};
  EXPECT_TRUE(rect.Contains({1, 2}));
  EXPECT_TRUE(rect.Contains({1, 5.9f}));
  EXPECT_TRUE(rect.Contains({3.9f, 2}));
  EXPECT_FALSE(rect.Contains({4, 3}));
  EXPECT_FALSE(rect.Contains({2, 6}));
  EXPECT_FALSE(rect.Contains({0.9f, 3}));
  EXPECT_FALSE(rect.Contains({2, 1.9f}));
  // Nor do rectangles side by side overlap, on any side.
  for (const Rect& touching : {Rect{0, 2, 1, 1}, Rect{4, 2, 1, 1}, Rect{1, 1, 1, 1}, Rect{1, 6, 1, 1}}) {
    EXPECT_FALSE(rect.Overlaps(touching)) << touching.x << " " << touching.y;
    EXPECT_FALSE(touching.Overlaps(rect)) << touching.x << " " << touching.y;
  }
  EXPECT_TRUE(rect.Overlaps({3.5f, 5.5f, 1, 1}));
}

TEST(Geometry, RaysMeetBoxesAndPlanes) {
  const Bounds box{{0, 0, 5}, {2, 2, 0}};
  EXPECT_EQ(box.Raycast({{1, 0, 0}, kForward}), 5);
  EXPECT_FALSE(box.Raycast({{1.1f, 0, 0}, kForward}));
  EXPECT_FALSE(box.Raycast({kZero, kBack}));
  EXPECT_FALSE(box.Raycast({{NAN, 0, 0}, kForward}));
  EXPECT_THAT(box.Transformed(Compose(kZero, FromEuler(0, 90, 0), {-2, 1, 1})).size, Near(Vec3(0, 2, 4)));
  EXPECT_EQ(Plane::Through(kUp, kUp).Raycast({{0, 4, 0}, kDown}), 3);
  EXPECT_EQ(Plane::Through(kUp, kUp).Raycast({{2, 1, 0}, kDown}), 0) << "from a point on the plane";
  EXPECT_FALSE(Plane::Through(kUp, kUp).Raycast({{0, 4, 0}, kUp})) << "away from it";
  EXPECT_FALSE(Plane().Raycast({kUp, kRight}));
}

TEST(Curve, JoinsItsKeysAndHoldsItsEnds) {
  const Curve lines = *Curve::Parse("0 0, 2 4, 3 0");
  EXPECT_FLOAT_EQ(lines.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(lines.Evaluate(2.25f), 3);
  EXPECT_EQ(lines.Evaluate(-1), 0);
  EXPECT_EQ(Curve::EaseInOut(0, 1, 1, 5).Evaluate(9), 5);
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_FALSE(Curve::Parse("0 0, 1"));
  // Two keys fill their list exactly, so that the address check of the sanitized build sees a read past the last.
  EXPECT_FLOAT_EQ(Curve::Parse("0 0, 1 2")->Evaluate(0.25f), 0.5f);
}

}  // namespace
}  // namespace kelm
