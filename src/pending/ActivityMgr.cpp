#include "features/activities/ActivityMgr.h"

namespace kelm {

void ActivityMgr::RequestActivityInfo(int) {}
void ActivityMgr::RequestKillingMapInfo(int) {}

}  // namespace kelm
