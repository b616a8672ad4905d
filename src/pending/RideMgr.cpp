#include "features/mounts/RideMgr.h"

namespace kelm {

void RideMgr::RequestRideList() {}
void RideMgr::rideChange(int, bool) {}
void RideMgr::rideUp(int, bool) {}
void RideMgr::rideDown(bool) {}

}  // namespace kelm
