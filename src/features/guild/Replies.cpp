// What the server says of guilds: the list and searches, founding, joining and leaving, applicants, members and
// posts, the hall and its edits, the coup, the badge, the supplies, the membership at login, and invitations. The model
// judges the return codes, except for the online members and the answer to an invitation. The guild cloud train's
// rankings and its reward go to the guild activities.
#include "net/Replies.h"

#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"

namespace kelm::LogicNetHandle {

// A handler gets the decoded message under the name `reply` and hands it on whole. No return code
// is tested here, so a refused list reaches GuildData like a granted one and the difference has to
// be read there. The one-line handlers below work in the same way.
ON_REPLY(OnUnionListRsp, Union_ListRsp) { GuildData::Inst().UnionListRsp(reply); }

ON_REPLY(OnUnionQueryRsp, Union_QueryRsp) { GuildData::Inst().UnionQueryRsp(reply); }

ON_REPLY(OnUnionCreateRsp, Union_CreateRsp) { GuildData::Inst().UnionCreateRsp(reply); }

ON_REPLY(OnUnionJoinRsp, Union_JoinRsp) { GuildData::Inst().UnionJoinRsp(reply); }

// By their messages, a guild can be left by four paths: this reply, UnionDismissRsp,
// UnionNotifyBeKick and UnionNotifyDismiss. Each has its own method in GuildData, so a change to
// what leaving does must be checked against the four.
ON_REPLY(OnUnionQuitRsp, Union_QuitRsp) { GuildData::Inst().UnionQuitRsp(reply); }

ON_REPLY(OnUnionApplyListRsp, Union_ApplyListRsp) { GuildData::Inst().UnionApplyListRsp(reply); }

ON_REPLY(OnUnionClearApplyRsp, Union_ClearApplyRsp) { GuildData::Inst().UnionClearApplyRsp(reply); }

ON_REPLY(OnUnionPassApplyRsp, Union_PassApplyRsp) { GuildData::Inst().UnionPassApplyRsp(reply); }

ON_REPLY(OnUnionMemberListRsp, Union_MemberListRsp) { GuildData::Inst().UnionMemberListRsp(reply); }

ON_REPLY(OnUnionTransRsp, Union_TransRsp) { GuildData::Inst().UnionTransRsp(reply); }

ON_REPLY(OnUnionDismissRsp, Union_DismissRsp) { GuildData::Inst().UnionDismissRsp(reply); }

ON_REPLY(OnUnionAppointRsp, Union_AppointRsp) { GuildData::Inst().UnionAppointRsp(reply); }

ON_REPLY(OnUnionRelieveRsp, Union_RelieveRsp) { GuildData::Inst().UnionRelieveRsp(reply); }

ON_REPLY(OnUnionKickRsp, Union_KickRsp) { GuildData::Inst().UnionKickRsp(reply); }

ON_REPLY(OnUnionSetConditionRsp, Union_SetConditionRsp) { GuildData::Inst().UnionSetConditionRsp(reply); }

ON_REPLY(OnUnionEditNoticeRsp, Union_EditNoticeRsp) { GuildData::Inst().UnionEditNoticeRsp(reply); }

ON_REPLY(OnUnionUpgradeRsp, Union_UpgradeRsp) { GuildData::Inst().UnionUpgradeRsp(reply); }

ON_REPLY(OnUnionHallRsp, Union_HallRsp) { GuildData::Inst().UnionHallRsp(reply); }

// UnionSyncInfoRsp and UnionSyncLoginRsp are separate messages with separate methods in the model;
// a field added to one does not arrive through the other.
ON_REPLY(OnUnionSyncInfoRsp, Union_SyncInfoRsp) { GuildData::Inst().UnionSyncInfoRsp(reply); }

ON_REPLY(OnUnionNotifyBeKick, Union_NotifyBeKick) { GuildData::Inst().UnionNotifyBeKick(reply); }

ON_REPLY(OnUnionNotifyDismiss, Union_NotifyDismiss) { GuildData::Inst().UnionNotifyDismiss(reply); }

ON_REPLY(OnUnionReturnSceneRsp, Union_ReturnSceneRsp) { GuildData::Inst().UnionReturnSceneRsp(reply); }

ON_REPLY(OnUnionCoupInfoRsp, Union_CoupInfoRsp) { GuildData::Inst().UnionCoupInfoRsp(reply); }

ON_REPLY(OnUnionStartCoupRsp, Union_StartCoupRsp) { GuildData::Inst().UnionStartCoupRsp(reply); }

ON_REPLY(OnUnionRspCoupRsp, Union_RspCoupRsp) { GuildData::Inst().UnionRspCoupRsp(reply); }

ON_REPLY(OnUnionChangeIconRsp, Union_ChangeIconRsp) { GuildData::Inst().UnionChangeIconRsp(reply); }

// A refused reply ends here, so GuildData's method is called just for a granted one and can take
// the member list as valid.
ON_REPLY(OnUnionOnlineMemberRsp, Union_OnlineMemberRsp) {
  // The test must stay ahead of the model call; after it, the contents of a refusal would already
  // have been taken in.
  if (Refused(reply.retcode())) return;
  GuildData::Inst().UnionOnlineMemberRsp(reply);
}

ON_REPLY(OnUnionRedInfoRsp, Union_RedInfoRsp) { GuildData::Inst().UnionRedInfoRsp(reply); }

// UnionRobRedRsp and UnionRobMemRedRsp go to different methods, so a change to the handling of one
// leaves the other as it was.
ON_REPLY(OnUnionRobRedRsp, Union_RobRedRsp) { GuildData::Inst().UnionRobRedRsp(reply); }

ON_REPLY(OnUnionPersonalRedInfoRsp, Union_PersonalRedInfoRsp) { GuildData::Inst().UnionPersonalRedInfoRsp(reply); }

ON_REPLY(OnUnionPersonalSendRsp, Union_PersonalSendRsp) { GuildData::Inst().UnionPersonalSendRsp(reply); }

ON_REPLY(OnUnionRichRankInfoRsp, Union_RichRankInfoRsp) { GuildData::Inst().UnionRichRankInfoRsp(reply); }

ON_REPLY(OnUnionNotifyMemRedRsp, Union_NotifyMemRedRsp) { GuildData::Inst().UnionNotifyMemRedRsp(reply); }

ON_REPLY(OnUnionSyncLoginRsp, Union_SyncLoginRsp) { GuildData::Inst().UnionSyncLoginRsp(reply); }

ON_REPLY(OnUnionNotifyMgrRsp, Union_NotifyMgrRsp) { GuildData::Inst().UnionNotifyMgrRsp(reply); }

ON_REPLY(OnUnionRobMemRedRsp, Union_RobMemRedRsp) { GuildData::Inst().UnionRobMemRedRsp(reply); }

// Here the model's method carries the same On prefix as the handler, and the message has neither
// the Union_ prefix nor the Rsp ending.
ON_REPLY(OnUnionApplyLstNotify, UnionApplyLstNotify) { GuildData::Inst().OnUnionApplyLstNotify(reply); }

ON_REPLY(OnUnionInvite, UnionInviteRsp) {
  // The model hears of the invitation just when it was accepted by the server; on a refusal
  // RefusedWithMessage ends the handler.
  if (RefusedWithMessage(reply.retcode())) return;
  GuildData::Inst().UnionInviteRsp(reply);
}

// The protocol spells the type "Inivte", and the handler must use the same spelling to bind to it.
ON_REPLY(OnUnionInviteNotify, UnionNotifyInivteRsp) { GuildData::Inst().UnionInviteNotify(reply); }

// From here on the receiver is GuildActivity, again without a test of the return code.
ON_REPLY(OnUnionScoreRank, Union_UnionScoreRankRsp) { GuildActivity::Instance().OnUnionScoreRankRsp(reply); }

// What the message calls Char is Person in the handler and in the model's method.
ON_REPLY(OnPersonScoreRank, Union_CharScoreRankRsp) { GuildActivity::Instance().OnUnionPersonScoreRankRsp(reply); }

// A refused claim is passed on as well, with its return code in the reply.
ON_REPLY(OnFetchScoreReward, Union_FetchScoreRewardRsp) { GuildActivity::Instance().OnUnionFetchScoreRewardRsp(reply); }

}  // namespace kelm::LogicNetHandle
