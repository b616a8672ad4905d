// Utility's questions about which functions the player has unlocked.
#pragma once

#include <cstdint>

namespace ProtoBuf {
enum class FunctionUnlock_ID_TYPE : int32_t;
}

namespace kelm {

namespace Utility {

// Asks `SystemLock`: also true for a function with no rule. If it is locked, `isShowMsg` tells the player why.
bool IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE id, bool isShowMsg = true);

}  // namespace Utility

}  // namespace kelm
