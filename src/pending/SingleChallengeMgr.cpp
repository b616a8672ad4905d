/*
 * Requests and stores no ladder data, so the next stage stays 0 and GoNext fails; ShowWindow only
 * logs the id.
 */
#include "features/instances/SingleChallengeMgr.h"

#include "core/Log.h"

namespace kelm {

void SingleChallengeMgr::ReqLadderInfo() {}
void SingleChallengeMgr::SetSingleLadder(const DupSingleLadderProto&) {}
bool SingleChallengeMgr::GoNext() { return false; }
int SingleChallengeMgr::NextStage() const { return 0; }

void SingleChallengeMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) {
  Log::Info("the window {0} is not built yet", id);
}

}  // namespace kelm
