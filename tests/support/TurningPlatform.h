// A figure shown in a window stands on a platform that a drag across the figure turns with it.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "ui/framework/models/RotateActor.h"

namespace kelm {

// Compares the platform's forward direction before and after a real drag, and names the first
// condition that fails. The platform may appear later than the figure, so frames run until
// rotateTran is set. The drag starts at the middle of roateBgBtn and goes 120 along x. A turn of
// 20 degrees passes, one of 19 does not.
inline testing::AssertionResult StandsOnATurningPlatform(const Ref<RotateActor>& turntable) {
  if (!turntable || !turntable->actor()) return testing::AssertionFailure() << "no figure to turn";
  if (!RunUntil([&] { return bool(turntable->rotateTran); })) return testing::AssertionFailure() << "no platform";
  const Ref<Node> platform = turntable->rotateTran;
  if (!platform->IsActiveInHierarchy()) return testing::AssertionFailure() << "the platform is hidden";
  const Quat facing = platform->Rotation();
  const Vec2 middle = ScreenPointOf(*turntable->roateBgBtn->GetNode());
  DragAcross(middle, middle + Vec2{120, 0});
  const float turned = Angle(facing * kForward, platform->Rotation() * kForward);
  if (turned < 20) return testing::AssertionFailure() << "the platform turned " << turned << " degrees";
  return testing::AssertionSuccess();
}

}  // namespace kelm
