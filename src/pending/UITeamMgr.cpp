#include "features/team/UITeamMgr.h"

#include "core/Log.h"

namespace kelm {

void UITeamMgr::RequestTeamInfoList() {}
void UITeamMgr::RequestOtherTeamPos() {}
void UITeamMgr::CancelTeamLeaderFollow() {}
void UITeamMgr::RequestTeamEnsureFollow(bool) {}
uint32_t UITeamMgr::TeamId() const { return 0; }
void UITeamMgr::MoveStopLeader() {}
bool UITeamMgr::isTeamMember(const Ref<Actor>&) const { return false; }
bool UITeamMgr::isLeader() const { return false; }
Ptr<InviteLibrary> UITeamMgr::TeamInviteLib() { return {}; }
bool UITeamMgr::isHaveTeam() const { return false; }
bool UITeamMgr::IsAutoMatchTeam() const { return false; }
bool UITeamMgr::canCreateTeam() const { return false; }
void UITeamMgr::RequestCreateTeam() { Log::Info("the teams are not built yet"); }
void UITeamMgr::RequestQuitTeam() {}
void UITeamMgr::RequestAutoMatch(bool, int) {}
void UITeamMgr::RequestTeamFollow() {}
void UITeamMgr::RequestCancelTeamFollow(bool) {}
void UITeamMgr::RequestApplyJoin(uint64_t) { Log::Info("the teams are not built yet"); }
void UITeamMgr::RequestInviteJoin(uint64_t, int) { Log::Info("the teams are not built yet"); }

void UITeamMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

}  // namespace kelm
