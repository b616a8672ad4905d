/*
 * Answers from the engine's current platform and input state and keeps nothing between calls.
 */
#include "core/utility/Host.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace kelm {

std::string Utility::GetPlatformName() {
  if (!Application::IsMobile()) return "Windows";  // The services know one desktop client.
  // A mobile platform other than Android counts as iOS, so a new one would need its own case here.
  return Application::Platform() == PlatformKind::Android ? "Android" : "iOS";
}

Vec2 Utility::GetTouchPositionByFingerId(int fingerId) {
  Vec2 position = Input::MousePosition();
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.fingerId == fingerId) position = touch.position;
  }
  return position;
}

}  // namespace kelm
