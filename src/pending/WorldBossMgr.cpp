#include "features/instances/WorldBossMgr.h"

namespace kelm {

void WorldBossMgr::RequestBossInfo() {}

}  // namespace kelm
