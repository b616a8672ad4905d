#include "features/mounts/RideMgr.h"

namespace kelm {

void RideMgr::RequestRideList() {}
void RideMgr::rideDown(bool) {}

}  // namespace kelm
