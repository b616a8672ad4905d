#include "features/tasks/TrackerMgr.h"

namespace kelm {

void TrackerMgr::RequestAllOperate() {}

}  // namespace kelm
