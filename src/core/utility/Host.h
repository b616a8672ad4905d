// Utility's functions that ask the machine that the client runs on.
#pragma once

#include <string>

#include "base/Math.h"

namespace kelm::Utility {

// The name by which resource bundles and web services know this kind of client.
std::string GetPlatformName();

// Where that finger is on the screen; where the mouse is if the finger is not down.
Vec2 GetTouchPositionByFingerId(int fingerId);

}  // namespace kelm::Utility
