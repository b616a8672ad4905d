/*
 * Reports no activities: the total is zero, no reward counts as received, and requests send
 * nothing.
 */
#include "features/activities/GeneralActivityMgr.h"

namespace kelm {

int GeneralActivityMgr::totalActivity() const { return 0; }
void GeneralActivityMgr::InstanceRetn() {}
bool GeneralActivityMgr::IsRewradRecvd(int) const { return false; }
void GeneralActivityMgr::RequestRewardInfo(int) {}
void GeneralActivityMgr::RequestActivityInfo() {}

// This and isFinishGoTime are both false, so "not open" must not be read as "finished".
bool GeneralActivityActivityData::isOpenAndInTime() const { return false; }
bool GeneralActivityActivityData::isFinishGoTime() const { return false; }
Ptr<GeneralActivityActivityData> GeneralActivityActivityDataLibrary::GetItemByID(int) const { return nullptr; }

}  // namespace kelm
