/*
 * Moves the panel between a resting position and one a panel's size away, both measured at the
 * first showing and kept. Showing and closing run the same routine in opposite directions, and it
 * ends by calling the matching finish callback. The panel's anchors are off while it moves;
 * OnHidden turns them on again when the movement is cut short.
 */
#include "ui/framework/windows/UISideAnimation.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/ScreenAnchor.h"
#include "engine/toolkit/SubtreeBounds.h"

namespace kelm {

COMPONENT(UISideAnimation, UIAnimation, FIELDS(side));

namespace {

Vec2 HidingDirection(UISideAnimation::ESide side) {
  switch (side) {
    case UISideAnimation::ESide::Left:
      return {-1, 0};
    case UISideAnimation::ESide::Right:
      return {1, 0};
    case UISideAnimation::ESide::Top:
      return {0, -1};
    case UISideAnimation::ESide::Bottom:
      return {0, 1};
  }
  return {0, 0};
}

}  // namespace

void UISideAnimation::OnShown() {
  // Both positions start at zero, so being equal means they have not been measured yet.
  if (hidePosition == showPosition) Measure();
  MoveTo(hidePosition);
  Start(Movement::Entry);
}

void UISideAnimation::OnClose() { Start(Movement::Exit); }

void UISideAnimation::OnHidden() {
  SetRunning(false);
  // The movement ends with the node, and a held screen comes back without one: it must not stay halfway out.
  if (!GetNode()->IsActiveInHierarchy()) MoveTo(showPosition);
}

void UISideAnimation::Measure() {
  const Vec2 size = SubtreeBounds(*GetNode()).size;
  anchors = GetNode()->GetComponentsInChildren<ScreenAnchor>();
  // The anchors are applied first, so that the position read next is the anchored one.
  for (const Ref<ScreenAnchor>& anchor : anchors) anchor->Place();
  showPosition = GetNode()->LocalPosition();
  // With side Left, a panel 300 wide that rests at x = 0 hides at x = -300, its y unchanged.
  hidePosition = showPosition + size * HidingDirection(side);
}

void UISideAnimation::Start(Movement movement) {
  StopAllRoutines();
  StartRoutine(Move(movement));
}

Routine UISideAnimation::Move(Movement movement) {
  const bool entering = movement == Movement::Entry;
  const Vec2 from = entering ? hidePosition : showPosition;
  const Vec2 to = entering ? showPosition : hidePosition;
  SetRunning(true);
  for (float elapsed = 0; elapsed < time;) {
    elapsed = std::min(elapsed + Clock::DeltaTime(), time);
    MoveTo(glm::mix(from, to, elapsed / time));
    co_await WaitEndOfFrame();
  }
  MoveTo(to);
  // Comes before the callback, which thus finds the flag cleared and the anchors on.
  SetRunning(false);
  (entering ? OnEnterFinish : OnExitFinish)();
}

void UISideAnimation::MoveTo(Vec2 position) { GetNode()->SetLocalPosition({position, GetNode()->LocalPosition().z}); }

void UISideAnimation::SetRunning(bool running) {
  IsRunning = running;
  // The anchors would pull the panel back.
  for (const Ref<ScreenAnchor>& anchor : anchors) {
    if (anchor) anchor->SetEnabled(!running);
  }
}

}  // namespace kelm
