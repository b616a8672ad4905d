/*
 * Passes the enum's number on as the function id that SystemLock uses.
 */
#include "features/guides/Unlocks.h"

#include "features/guides/SystemLock.h"

namespace kelm {

bool Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE id, bool isShowMsg) {
  return SystemLock::isOpen(static_cast<int>(id), isShowMsg);
}

}  // namespace kelm
