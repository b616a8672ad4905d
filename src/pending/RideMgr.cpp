#include "features/mounts/RideMgr.h"

namespace kelm {

void RideMgr::RequestRideList() {}

}  // namespace kelm
