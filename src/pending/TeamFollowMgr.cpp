#include "features/team/TeamFollowMgr.h"

namespace kelm {

bool TeamFollowMgr::IsTeamLeaderFollow() const { return false; }
bool TeamFollowMgr::IsInTeamMemFollow() const { return false; }
void TeamFollowMgr::SendSceneChange(int, TransferType, Vec3) {}

}  // namespace kelm
