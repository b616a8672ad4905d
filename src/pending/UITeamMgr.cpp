/*
 * Stands between the team windows and the server's team messages, and acts on almost none of them.
 * The Receive calls read nothing from their messages and the Request calls send nothing, so no
 * team is built up here. The exceptions are set_isFollow, which stores its flag, and ShowWindow
 * and RequestCreateTeam, which write to the log.
 */
#include "features/team/UITeamMgr.h"

#include "core/Log.h"
#include "protocol/Team.h"

namespace kelm {

// Reports success and leaves _isFollow as it was: a flag set to true before the call is still true
// after it.
bool UITeamMgr::Reset() { return true; }
bool UITeamMgr::UnInit() { return true; }
void UITeamMgr::ResetData() {}
void UITeamMgr::ReLogin() {}
void UITeamMgr::ReConnect() {}
// The id takes the place of {0} in the text; the window's parameter is not read.
void UITeamMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }
// Sets the field alone: no request goes out and no member starts to move.
void UITeamMgr::set_isFollow(bool follow) { _isFollow = follow; }
// Empty, which means no invitation is waiting, so callers must test it before use.
Ptr<FollowInviteItem> UITeamMgr::nowInviteItem() const { return {}; }
// The one request that leaves a trace in the log; the other requests below return at once.
void UITeamMgr::RequestCreateTeam() { Log::Info("the teams are not built yet"); }
void UITeamMgr::RequestTeamInfoList() {}
void UITeamMgr::RequestQueryOtherTeam(int, int) {}
void UITeamMgr::RequestApplyJoin(uint64_t) {}
void UITeamMgr::RequestJoinTeamEcho(const List<uint64_t>&, const List<uint64_t>&) {}
void UITeamMgr::RequestQuitTeam() {}
void UITeamMgr::quitTeam() {}
void UITeamMgr::RequestInviteJoin(uint64_t, int) {}
void UITeamMgr::RequestInviteJoinEcho(uint64_t, int, uint32_t) {}
void UITeamMgr::RequestDeleteMember(uint64_t) {}
void UITeamMgr::RequestTransferTeam(uint64_t) {}
void UITeamMgr::RequestTeamSetting(int, int, int) {}
void UITeamMgr::RequestAutoMatch(bool, int) {}
void UITeamMgr::RequestApplyList() {}
void UITeamMgr::RequestClearApplyList() {}
void UITeamMgr::RequestStarSoulSend() {}
void UITeamMgr::RequestOtherTeamPos() {}
// The choice made in the alert is dropped, so accepting and declining end the same way.
void UITeamMgr::OnTeamInviteReply(AlertReturnType) {}
void UITeamMgr::RequestTeamFollow() {}
void UITeamMgr::RequestTeamEnsureFollow(bool) {}
void UITeamMgr::RequestLeaderPosInfo() {}
void UITeamMgr::RequestCancelTeamFollow(bool) {}
// Does not touch _isFollow: after set_isFollow(true) and this call, the flag is still true.
void UITeamMgr::CancelTeamFollow() {}
void UITeamMgr::CancelTeamLeaderFollow() {}
void UITeamMgr::MoveStopLeader() {}
void UITeamMgr::OnTeamFollowAlertCallback(AlertReturnType) {}
// From here down to ReceiveCancelFollowNotify come the server's replies and notices. Each takes
// its message by const reference and returns without reading it, so a failed reply and a
// successful one have the same effect.
void UITeamMgr::ReceiveCreateTeamRetcode(const WCCreateTeamRsp&) {}
void UITeamMgr::ReceiveCreateTeam(const WCCreateTeamNotify&) {}
void UITeamMgr::ReceiveUpdateTeamData(const WCUpdateTeamInfoNotify&) {}
void UITeamMgr::ReceiveQueryTeamInfo(const CWQueryTeamInfoRsp&) {}
void UITeamMgr::ReceiveQueryAllTeam(const CWQueryTeamListRsp&) {}
void UITeamMgr::ReceiveQueryOtherTeam(const WCQueryOhterTeamRsp&) {}
void UITeamMgr::ReceiveApplyJoin(const WCApplyJoinRsp&) {}
void UITeamMgr::ReceiveApplyJoinNotify(const WCApplyJoinNotify&) {}
void UITeamMgr::ReceiveJoinTeamEcho(const CWJoinTeamEchoRsp&) {}
void UITeamMgr::ReceiveJoinTeamEchoNotify(const WCJoinTeamEchoNotify&) {}
void UITeamMgr::ReceiveJoinTeamNotify(const WCJoinTeamNotify&) {}
void UITeamMgr::ReceiveMemberQuitNotify(const WCMemberQuitNotify&) {}
// Takes the same message type as ReceiveQueryTeamInfo, so a dispatcher cannot tell the two apart
// by type alone.
void UITeamMgr::ReceiveQuitTeam(const CWQueryTeamInfoRsp&) {}
void UITeamMgr::ReceiveInviteJoinNotify(const WCInviteJoinNotify&) {}
void UITeamMgr::ReceiveInviteJoin(const WCInviteJoinRsp&) {}
void UITeamMgr::ReceiveInviteJoinEchoNotify(const WCInviteJoinEchoNotify&) {}
void UITeamMgr::ReceiveInviteJoinEcho(const CWInviteJoinEchoRsp&) {}
void UITeamMgr::ReceiveDeleteNotify(const WCDeleteNotify&) {}
void UITeamMgr::ReceiveDeleteMember(const CWDeleteMemberRsp&) {}
void UITeamMgr::ReceiveChangeLeaderNotify(const WCChangeLeaderNotify&) {}
void UITeamMgr::ReceiveTransferTeam(const CWTransferTeamRsp&) {}
void UITeamMgr::ReceiveTeamSetting(const WCTeamSettingRsp&) {}
void UITeamMgr::ReceiveAutoMatch(const WCAutoMatchRsp&) {}
void UITeamMgr::ReceiveMemberLogoffNotify(const WCMemberStatusNotify&) {}
void UITeamMgr::ReceiveApplyList(const WCTeamApplyListRsp&) {}
void UITeamMgr::ReceiveClearApplyList(const CWClearTeamApplyListRsp&) {}
void UITeamMgr::ReceiveDelApplyMember(const WCDeleteApplyMember&) {}
// The new health value is not kept, so it cannot be read back from here later.
void UITeamMgr::ReceiveMemberHpUpdateNotify(const WCMemberHpUpdateNotify&) {}
void UITeamMgr::ReceiveOtherMemberHpUpdateNotify(const WCMemberAttrUpdateToMeNotify&) {}
void UITeamMgr::WCCallMembersNotify(const WCCallMembers&) {}
void UITeamMgr::StarSoulSendRetn(const StarSoulSendRsp&) {}
void UITeamMgr::ResponseTeamPos(const TeamMemPosRsp&) {}
void UITeamMgr::ReceiveMemberSwitchSceneNotify(const WCMemberSwitchSceneNotify&) {}
void UITeamMgr::ReceiveTeamFollow(const WCTeamFollowRsp&) {}
void UITeamMgr::ReceiveTeamFollowNotify(const WCTeamFollowNotify&) {}
void UITeamMgr::ReceiveTeamEnsureFollow(const WCTeamEnsureFollowRsp&) {}
void UITeamMgr::ReceiveTeamEnsureFollowNotify(const WCTeamEnsureFollowNotify&) {}
void UITeamMgr::ReceiveLeaderPosInfo(const WCLeaderPosInfoRsp&) {}
void UITeamMgr::ReceiveCancelFollow(const WCCancelFollowRsp&) {}
void UITeamMgr::ReceiveCancelFollowNotify(const WCCancelFollowNotify&) {}
// The Any is not unpacked, so a value of any type can be passed.
void UITeamMgr::MainBtnCallback(const Any&, MainBtnState) {}
// Nothing is cancelled or retried when the time runs out.
void UITeamMgr::TimeoutCallback() {}

}  // namespace kelm
