#include "features/team/TeamFollowMgr.h"

namespace kelm {

bool TeamFollowMgr::IsTeamLeaderFollow() const { return false; }
bool TeamFollowMgr::IsInTeamMemFollow() const { return false; }
void TeamFollowMgr::SendSceneChange(int, TransferType, Vec3) {}
bool TeamFollowMgr::IsFollow() const { return {}; }
void TeamFollowMgr::set_IsInTeamMemFollow(bool) {}
void TeamFollowMgr::NewActor(uint64_t, Vec3) {}
void TeamFollowMgr::RemoveActor(uint64_t) {}
void TeamFollowMgr::SendMove(const List<Vec3>&, int) {}
void TeamFollowMgr::SendPos() {}
void TeamFollowMgr::SendRocker(enumMoveRockerState, float) {}

}  // namespace kelm
