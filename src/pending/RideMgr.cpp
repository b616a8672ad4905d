/*
 * Ignores requests to list, change, mount or dismount; the mount system reads as not open.
 */
#include "features/mounts/RideMgr.h"

namespace kelm {

void RideMgr::RequestRideList() {}
void RideMgr::rideChange(int, bool) {}
void RideMgr::rideUp(int, bool) {}
void RideMgr::rideDown(bool) {}
bool RideMgr::isOpenning(bool) const { return false; }
int RideMgr::getAutoRideId() const { return {}; }

}  // namespace kelm
