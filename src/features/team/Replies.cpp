// The team replies of the centre server. Each goes to the team manager whatever it holds, and the manager judges the
// codes, but for the members' positions, whose refusal is shown here.
#include "net/Replies.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Forge.h"
#include "protocol/Team.h"

namespace kelm::LogicNetHandle {
namespace {

// Fetches the manager anew for each reply, so the handlers below hold no state of their own.
UITeamMgr& Team() { return UITeamMgr::Inst(); }

}  // namespace

// Two messages speak of creating a team. This response goes to ReceiveCreateTeamRetcode, while
// WCCreateTeamNotify goes to ReceiveCreateTeam, so keep the two apart when changing either.
ON_REPLY(OnCreateTeamRetcode, WCCreateTeamRsp) { Team().ReceiveCreateTeamRetcode(reply); }
// The spelling of the message type is part of its name and must stay as the protocol declares it.
ON_REPLY(OnQueryOtherTeam, WCQueryOhterTeamRsp) { Team().ReceiveQueryOtherTeam(reply); }
ON_REPLY(OnUpdateTeamInfoNotify, WCUpdateTeamInfoNotify) { Team().ReceiveUpdateTeamData(reply); }
// The command is named because CWQueryTeamInfoRsp arrives under two of them. The message type
// alone could not tell this answer from the one to leaving, which must reach ReceiveQuitTeam
// instead.
ON_REPLY_TO(CENTER_TO_CLIENT_QUERY_TEAM_INFO, OnQueryTeamInfo, CWQueryTeamInfoRsp) {
  Team().ReceiveQueryTeamInfo(reply);
}
ON_REPLY(OnApplyJoinNotify, WCApplyJoinNotify) { Team().ReceiveApplyJoinNotify(reply); }
ON_REPLY(OnApplyJoin, WCApplyJoinRsp) { Team().ReceiveApplyJoin(reply); }
ON_REPLY(OnJoinTeamNotify, WCJoinTeamNotify) { Team().ReceiveJoinTeamNotify(reply); }
ON_REPLY(OnCreateTeamNotify, WCCreateTeamNotify) { Team().ReceiveCreateTeam(reply); }
// The echo has a response and a notification, each with its own message type and its own method in
// the manager; the invitation's echo further down is split the same way.
ON_REPLY(OnJoinTeamEcho, CWJoinTeamEchoRsp) { Team().ReceiveJoinTeamEcho(reply); }
ON_REPLY(OnJoinTeamEchoNotify, WCJoinTeamEchoNotify) { Team().ReceiveJoinTeamEchoNotify(reply); }
ON_REPLY(OnChangeLeaderNotify, WCChangeLeaderNotify) { Team().ReceiveChangeLeaderNotify(reply); }
ON_REPLY(OnMemberQuitNotify, WCMemberQuitNotify) { Team().ReceiveMemberQuitNotify(reply); }
ON_REPLY(OnInviteJoinNotify, WCInviteJoinNotify) { Team().ReceiveInviteJoinNotify(reply); }
ON_REPLY(OnInviteJoinEchoNotify, WCInviteJoinEchoNotify) { Team().ReceiveInviteJoinEchoNotify(reply); }
ON_REPLY(OnInviteJoinEcho, CWInviteJoinEchoRsp) { Team().ReceiveInviteJoinEcho(reply); }
ON_REPLY(OnDeleteNotify, WCDeleteNotify) { Team().ReceiveDeleteNotify(reply); }
ON_REPLY(OnDeleteMember, CWDeleteMemberRsp) { Team().ReceiveDeleteMember(reply); }
ON_REPLY(OnTransferTeam, CWTransferTeamRsp) { Team().ReceiveTransferTeam(reply); }
ON_REPLY(OnTeamSetting, WCTeamSettingRsp) { Team().ReceiveTeamSetting(reply); }
ON_REPLY(OnAutoMatch, WCAutoMatchRsp) { Team().ReceiveAutoMatch(reply); }
// The message is a member status, wider than the handler's name suggests, so look at the status it
// carries before relying on the name.
ON_REPLY(OnMemberLogoffNotify, WCMemberStatusNotify) { Team().ReceiveMemberLogoffNotify(reply); }
ON_REPLY(OnApplyList, WCTeamApplyListRsp) { Team().ReceiveApplyList(reply); }
// Health updates come in two message types with separate methods in the manager; the other is
// WCMemberAttrUpdateToMeNotify below.
ON_REPLY(OnMemberHpUpdateNotify, WCMemberHpUpdateNotify) { Team().ReceiveMemberHpUpdateNotify(reply); }
ON_REPLY(OnClearApplyList, CWClearTeamApplyListRsp) { Team().ReceiveClearApplyList(reply); }
// The answer to leaving carries the same message as the answer to the query.
ON_REPLY_TO(CENTER_TO_CLIENT_QUIT_TEAM, OnQuitTeam, CWQueryTeamInfoRsp) { Team().ReceiveQuitTeam(reply); }
ON_REPLY(OnInviteJoin, WCInviteJoinRsp) { Team().ReceiveInviteJoin(reply); }
ON_REPLY(OnTeamFollow, WCTeamFollowRsp) { Team().ReceiveTeamFollow(reply); }
ON_REPLY(OnTeamFollowNotify, WCTeamFollowNotify) { Team().ReceiveTeamFollowNotify(reply); }
ON_REPLY(OnLeaderPosInfo, WCLeaderPosInfoRsp) { Team().ReceiveLeaderPosInfo(reply); }
ON_REPLY(OnTeamEnsureFollow, WCTeamEnsureFollowRsp) { Team().ReceiveTeamEnsureFollow(reply); }
ON_REPLY(OnTeamEnsureFollowNotify, WCTeamEnsureFollowNotify) { Team().ReceiveTeamEnsureFollowNotify(reply); }
ON_REPLY(OnCancelFollow, WCCancelFollowRsp) { Team().ReceiveCancelFollow(reply); }
ON_REPLY(OnCancelFollowNotify, WCCancelFollowNotify) { Team().ReceiveCancelFollowNotify(reply); }
ON_REPLY(OnOtherMemberHpUpdateNotify, WCMemberAttrUpdateToMeNotify) { Team().ReceiveOtherMemberHpUpdateNotify(reply); }
ON_REPLY(OnCallMembersNotify, WCCallMembers) { Team().WCCallMembersNotify(reply); }
ON_REPLY(OnTeamDelApply, WCDeleteApplyMember) { Team().ReceiveDelApplyMember(reply); }
ON_REPLY(OnMembersPos, TeamMemPosRsp) {
  // A refused reply ends here, so ResponseTeamPos only gets positions from a request that was
  // granted.
  if (Refused(reply.ret())) return;
  Team().ResponseTeamPos(reply);
}
ON_REPLY(OnQueryAllTeam, CWQueryTeamListRsp) { Team().ReceiveQueryAllTeam(reply); }
// The answer to a call to members, and to a marked star soul's journey.
ON_REPLY(OnStarSoulResp, StarSoulSendRsp) {
  // The code is checked before the manager is called, so StarSoulSendRetn does not run for a
  // refusal.
  if (RefusedWithMessage(reply.retcode())) return;
  Team().StarSoulSendRetn(reply);
}

}  // namespace kelm::LogicNetHandle
