#include "features/guild/escort/EscortMgr.h"

namespace kelm {

bool EscortMgr::IsEscortNpc(int) const { return {}; }

}  // namespace kelm
