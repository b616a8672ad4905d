/*
 * Takes the team-follow events and requests and acts on none of them except CheckFollow, which
 * clears a flag. The lock, leader and actor calls keep no ids, and the Send calls put nothing on
 * the wire, so their order does not matter.
 */
#include "features/team/TeamFollowMgr.h"

#include "protocol/World.h"

namespace kelm {

TeamFollowMgr::TeamFollowMgr() {}
bool TeamFollowMgr::Init() { return true; }
bool TeamFollowMgr::Reset() { return true; }
bool TeamFollowMgr::UnInit() { return true; }
void TeamFollowMgr::Update() {}
void TeamFollowMgr::Clear() {}
// The value passed in is not stored.
void TeamFollowMgr::set_IsInTeamMemFollow(bool) {}
bool TeamFollowMgr::IsTeamLeaderFollow() const { return false; }
void TeamFollowMgr::SetFollowState(uint64_t, int) {}
void TeamFollowMgr::LeaveTeam(uint64_t) {}
void TeamFollowMgr::NewActor(uint64_t, Vec3) {}
void TeamFollowMgr::RemoveActor(uint64_t) {}
void TeamFollowMgr::AddLockId(uint64_t, Vec3) {}
void TeamFollowMgr::JudgeAddLockId(uint64_t) {}
void TeamFollowMgr::RemoveLockId(uint64_t, bool) {}
void TeamFollowMgr::ChangeLeader(uint64_t, uint64_t) {}
void TeamFollowMgr::CancelLeader(uint64_t) {}
void TeamFollowMgr::CreateLeader(uint64_t) {}
void TeamFollowMgr::LeaderCancelFollow() {}
void TeamFollowMgr::SendStop(const List<uint64_t>&) {}
void TeamFollowMgr::SendAllStop() {}
// mdonow is false after each check, whatever it was before.
void TeamFollowMgr::CheckFollow() { mdonow = false; }
// Empty braces build a default ActorMove, the same for each actor and movement passed in.
ActorMove TeamFollowMgr::GetActorMove(const Ref<Movebase>&, Actor&, bool) const { return {}; }
void TeamFollowMgr::SendRocker(enumMoveRockerState, float) {}
void TeamFollowMgr::SendMove(const List<Vec3>&, int) {}
void TeamFollowMgr::SendPos() {}
void TeamFollowMgr::SendSceneChange(int, TransferType, Vec3) {}

}  // namespace kelm
