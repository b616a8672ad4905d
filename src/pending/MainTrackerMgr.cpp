#include "features/tasks/MainTrackerMgr.h"

namespace kelm {

void MainTrackerMgr::clearSelectData(bool) {}

}  // namespace kelm
