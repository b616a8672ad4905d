#include "features/activities/ActivityMgr.h"

namespace kelm {

void ActivityMgr::RequestActivityInfo(int) {}
void ActivityMgr::RequestKillingMapInfo(int) {}
bool ActivityMgr::HasKillingStone(bool) const { return false; }
void ActivityMgr::RequestLeaveCampWar() {}
bool ActivityMgr::IsInCampWarScene() const { return false; }
bool ActivityMgr::VerifyKillingActivity() const { return false; }
void ActivityMgr::KillingPosRequest() {}

}  // namespace kelm
