/*
 * Answers activity queries with false or null and sends no request. ShowEventWindow and
 * RequestKillingInfo leave a line in the log; the other calls pass silently.
 */
#include "features/activities/ActivityMgr.h"

#include "core/Log.h"
#include "protocol/Activities.h"

namespace kelm {

void ActivityMgr::ShowEventWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }
void ActivityMgr::RequestKillingMapInfo(int) {}
bool ActivityMgr::HasKillingStone(bool) const { return false; }
bool ActivityMgr::VerifyKillingActivity() const { return false; }
void ActivityMgr::KillingPosRequest() {}

// Null for every boss number, so callers must check before reading the result.
Ptr<ActivitySonOfKillingTrackRsp> ActivityMgr::BossInfoList(int) const { return nullptr; }
void ActivityMgr::RequestKillingInfo() { Log::Info("the killing activity is not built yet"); }

bool ActivityMgr::IsWorldBossNpc(int) const { return false; }

}  // namespace kelm
