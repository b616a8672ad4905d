/*
 * Checks three motion helpers through their return values alone. A pathway turns a distance walked
 * into a point and reports through its second argument which point comes next. A rotation tween is
 * started by a method that may refuse, then advanced by time steps until it can no longer tween.
 * The easing functions are pure and are checked against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/motion/PolylinePathway.h"
#include "core/motion/Transitions.h"
#include "core/motion/TweenRotation.h"

namespace kelm {
namespace {

TEST(PolylinePathwayTest, WalksPastRepeatedPointsAndStopsAtItsEnds) {
  PolylinePathway path;
  int index = 0;
  EXPECT_EQ(path.MapPathDistanceToPoint(1, index), kZero);
  // The count 4 leaves out the fifth point, so the legs are 2, 0 and 4 long and the total is 6.
  path.ReInitialize(4, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 4}, {9, 9, 9}});
  EXPECT_EQ(path.GetTotalPathLength(), 6);

  // The index names the point being walked towards, or -1 at or beyond either end. At distance 2
  // the walker stands on the repeated point, so the index skips to 3. At 3 it is 1 into the last
  // leg of 4.
  const struct {
    float distance;
    Vec3 point;
    int index;
  } cases[] = {{-1, {0, 0, 0}, -1}, {0, {0, 0, 0}, 1},  {2, {2, 0, 0}, 3},
               {3, {2, 0, 1}, 3},   {6, {2, 0, 4}, -1}, {NAN, {2, 0, 4}, -1}};
  for (const auto& expected : cases) {
    EXPECT_EQ(path.MapPathDistanceToPoint(expected.distance, index), expected.point) << expected.distance;
    EXPECT_EQ(index, expected.index) << expected.distance;
  }
}

TEST(TweenRotationTest, TurnsTheShortWayAndIgnoresSmallChanges) {
  TweenRotation rotation;
  rotation.Set(0, 350, 0);
  // From 350 to 1 is only 11 degrees the short way, less than the 15 asked for, so no turn starts.
  EXPECT_FALSE(rotation.TryStartTweenY(1, 15));
  // From 350 to 30 is 40 degrees through 360. Half way y reads 350 + 20 = 370, not wrapped, and
  // only the finished turn reads 30.
  EXPECT_TRUE(rotation.TryStartTweenY(30, 15));
  EXPECT_NEAR(rotation.tween(0.49f).y, 370, 0.001);
  EXPECT_NEAR(rotation.tween(0.6f).y, 30, 0.001);
  EXPECT_FALSE(rotation.canTween());

  EXPECT_TRUE(rotation.TryStartTweenY(90, 15));
  EXPECT_NEAR(rotation.tween(0.99f).y, 90, 0.001);
  EXPECT_FALSE(rotation.canTween()) << "the step that completes a turn ends it";
}

TEST(TransitionsTest, KnownPoints) {
  EXPECT_FLOAT_EQ(Transitions::linear_easeNone(1, 10, 8, 4), 12);
  // A duration of zero gives the end value, 10 + 8, instead of dividing by zero.
  EXPECT_FLOAT_EQ(Transitions::linear_easeNone(0, 10, 8, 0), 18);
  EXPECT_FLOAT_EQ(Transitions::quad_easeIn(2, 10, 8, 4), 12);
  EXPECT_FLOAT_EQ(Transitions::cubic_easeInOut(1, 10, 8, 4), 10.5f);
  // Past half way the curve is mirrored: 3 / 2 - 2 = -0.5, its cube is -0.125, and 10 + 4 * (2 -
  // 0.125) = 17.5.
  EXPECT_FLOAT_EQ(Transitions::cubic_easeInOut(3, 10, 8, 4), 17.5f);
  // This curve ends a thousandth of the change short of its target: 18 - 8 * 0.001.
  EXPECT_FLOAT_EQ(Transitions::expo_easeIn(4, 10, 8, 4), 17.992f);
}

}  // namespace
}  // namespace kelm
