#include "features/tasks/TrackerMgr.h"

namespace kelm {

void TrackerMgr::RequestAllOperate() {}
void TrackerMgr::SetLastTracker(int) {}

}  // namespace kelm
