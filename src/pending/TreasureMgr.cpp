#include "features/mounts/treasure/TreasureMgr.h"

namespace kelm {

void TreasureMgr::TreasureActiveInfoRequest() {}

}  // namespace kelm
