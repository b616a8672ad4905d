#include "features/guides/Unlocks.h"

namespace kelm {

bool Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE, bool) { return true; }

}  // namespace kelm
