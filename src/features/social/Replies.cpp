// The relation and gift replies of the centre server. Where a reply's code is judged here, the manager sees only
// what passes.
#include "net/Replies.h"
#include "features/social/SocialMgr.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"

namespace kelm::LogicNetHandle {
namespace {

constexpr int kRetInCooldown = 825;  // RET_RELATION_IN_CD_TIME
constexpr int kRetNotAgreed = 801;   // RET_RELATION_NOT_AGREE
constexpr int kMsgRecommendSoon = 100847;

SocialMgr& Social() { return SocialMgr::Inst(); }

}  // namespace

// A refused application of the player's own is not shown.
ON_REPLY(OnApplyRelationMsgRsp, WCApplyRelationRsp) {
  if (reply.ret() == 0) Social().ApplyRelationResponse(reply);
}

// Passed on unjudged, because the manager has a message of its own for a full friend list on the
// other side.
ON_REPLY(OnAgreeRelationMsgRsp, WCAgreeRelationRsp) { Social().AgreeRelationResoponse(reply); }

ON_REPLY(OnDeleteRelationMsgRsp, CWDeleteRelationRsp) {
  // A refused deletion stops here, so the entry stays in its list.
  if (RefusedWithMessage(reply.ret())) return;
  Social().DeleteRelationResponse(reply);
}

ON_REPLY(OnRecentChatListMsgRsp, WCRecentChatListRsp) { Social().RecentChatListResponse(reply); }

ON_REPLY(OnOneKeyFriendMsgRsp, WCOneKeyFriendRsp) {
  // Tested before the general refusal, so that the cooldown gets its own message instead of the
  // one for its code.
  if (reply.ret() == kRetInCooldown) {
    AlertMgr::Inst().ShowMsg(kMsgRecommendSoon);
    return;
  }
  if (RefusedWithMessage(reply.ret())) return;
  Social().RefreshListResponse(reply);
}

ON_REPLY(OnRelationInfoMsgRsp, WCRelationInfoRsp) { Social().RelationInfoResponse(reply); }

// The manager tells a player not found from other failures, so the code must reach it.
ON_REPLY(OnSearchUserMsgRsp, WCSearchUserRsp) { Social().SearchUserResponse(reply); }

ON_REPLY(OnNotifyToRoleMsgRsp, WCNotifyRelationRsp) {
  // A declined relation ends quietly: neither a message nor a change of the lists follows.
  if (reply.ret() == kRetNotAgreed) return;
  if (RefusedWithMessage(reply.ret())) return;
  Social().NotifyRelationResponse(reply);
}

ON_REPLY(OnGivePhysicalMsgRsp, WCGivePhyscialRsp) {
  // The manager lowers the count of gifts left on each reply it sees, so a refused gift must not
  // get through.
  if (RefusedWithMessage(reply.ret())) return;
  Social().GivePhysicalResponse(reply);
}

ON_REPLY(OnAllGivePhysicalMsgRsp, WCAllGivePhyscialRsp) { Social().AllGivePhysicalResponse(reply); }

ON_REPLY(OnGetPhysicalMsgRsp, WCGetPhyscialRsp) {
  if (RefusedWithMessage(reply.ret())) return;
  Social().GetPhysicalResponse(reply);
}

ON_REPLY(OnGetPhysicalGiftMsgRsp, WCGetPhysicalGiftRsp) {
  // The refusal message is the only visible effect of this reply, as the manager's handler does
  // nothing with it. The contents of the box come with LCGetPhysicalGiftRsp.
  if (RefusedWithMessage(reply.ret())) return;
  Social().GetPhysicalGiftResponse(reply);
}

ON_REPLY(OnApplyListMsgRsp, WCApplyListRsp) { Social().ApplyListResponse(reply); }

ON_REPLY(OnClearApplyListMsgRsp, WCClearApplyListRsp) {
  // The applications stay listed when the server refuses to clear them.
  if (RefusedWithMessage(reply.ret())) return;
  Social().ClearApplyListResponse(reply);
}

ON_REPLY(OnPhysicalNotifyRsp, WCPhysicalNotifyRsp) { Social().PhysicalNotifyResponse(reply); }

ON_REPLY(OnShowPhysicalGiftMsgRsp, LCGetPhysicalGiftRsp) { Social().ShowPhysicalGiftNotify(reply); }

ON_REPLY(OnAgreeApplyListMsgRsp, WCOneKeyAgreeRelationRsp) { Social().AgreeApplyListResponse(reply); }

ON_REPLY(OnAddRecentListMsgRsp, WCAddRecentListRsp) {
  // On a refusal the contact keeps the online state it had.
  if (RefusedWithMessage(reply.ret())) return;
  Social().AddRecentListResponse(reply);
}

ON_REPLY(OnRelationCampUpdate, W2CRelationCampUpdate) { Social().RelationCampUpdate(reply); }

}  // namespace kelm::LogicNetHandle
