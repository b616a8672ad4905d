#include "features/activities/ActivityMgr.h"

#include "core/Log.h"
#include "protocol/Activities.h"

namespace kelm {

void ActivityMgr::RequestActivityInfo(int) {}
void ActivityMgr::RequestKillingMapInfo(int) {}
bool ActivityMgr::HasKillingStone(bool) const { return false; }
bool ActivityMgr::VerifyKillingActivity() const { return false; }
void ActivityMgr::KillingPosRequest() {}

Ptr<ActivitySonOfKillingTrackRsp> ActivityMgr::BossInfoList(int) const { return nullptr; }
bool ActivityMgr::isInQueue() const { return false; }
void ActivityMgr::RequestKillingInfo() { Log::Info("the killing activity is not built yet"); }
void ActivityMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

bool ActivityMgr::IsWorldBossNpc(int) const { return false; }
int ActivityMgr::GetActivityIDFromInstance(int) const { return 0; }
int ActivityMgr::GetActivityIDFromInstanceGroup(int) const { return 0; }
void ActivityMgr::RequestEnterActivity(int, int) {}

}  // namespace kelm
