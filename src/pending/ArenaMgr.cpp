#include "features/instances/ArenaMgr.h"

namespace kelm {

void ArenaMgr::ArenaInfoRequset() {}

}  // namespace kelm
