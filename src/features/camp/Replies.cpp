// What the server says about the camps: the base data, destiny, joining and changing camp, the camp info, the
// rankings, the notice, the dividend, worship, the election and its votes, the leader's challenge, promotion and the
// duel with the leader.
#include "net/Replies.h"

#include "features/camp/CampMgr.h"
#include "protocol/Arena.h"
#include "protocol/Camp.h"

namespace kelm::LogicNetHandle {

// The reply is passed on without a Refused test, so telling success from failure is left to
// CampBaseInfoResponse.
ON_REPLY(OnCampGetDataMsgRsp, Camp_GetDataRsp) { CampMgr::Inst().CampBaseInfoResponse(reply); }

ON_REPLY(OnSelectCampMsgRsp, Camp_DestinyIdRsp) { CampMgr::Inst().SelectCampResponse(reply); }

ON_REPLY(OnCampJoinMsgRsp, Camp_JoinRsp) { CampMgr::Inst().JoinCampResponse(reply); }

// Bears the name of a request, yet it takes the Camp_ChangeRsp reply and hands it to
// CampChangeResponse.
ON_REPLY(CampChangeRequest, Camp_ChangeRsp) { CampMgr::Inst().CampChangeResponse(reply); }

ON_REPLY(OnCampInfoMsgRsp, Camp_CampInfoRsp) { CampMgr::Inst().CampInfoResponse(reply); }

// The message is a bare CampProtoInfo, not a Rsp type, and takes its own path through
// CampInfoChangeNotify instead of CampInfoResponse.
ON_REPLY(OnCampInfoChangeMsgRsp, CampProtoInfo) { CampMgr::Inst().CampInfoChangeNotify(reply); }

ON_REPLY(OnCampRankInfoMsgRsp, Camp_RankInfoRsp) { CampMgr::Inst().CampRankingInfoResponse(reply); }

ON_REPLY(OnCampHonorInfoMsgRsp, Camp_HonorInfoRsp) { CampMgr::Inst().CampHonorInfoResponse(reply); }

ON_REPLY(OnCampPublishMsgRsp, Camp_PublishNoticeRsp) { CampMgr::Inst().CampPublishResponse(reply); }

ON_REPLY(OnCampNoticeMsgRsp, Camp_BroadNoticeRsp) { CampMgr::Inst().CampBroadNotice(reply); }

ON_REPLY(OnCampDividendMsgRsp, Camp_DividendRsp) {
  // Tested before the manager is called: a refused dividend ends here, and DividendResponse runs
  // only for replies that pass.
  if (Refused(reply.retcode())) return;
  CampMgr::Inst().DividendResponse(reply);
}

ON_REPLY(OnCampPrayMsgRsp, Camp_PrayRsp) {
  // A refused prayer stops here, so CampWorshipResponse does not have to expect one from this
  // handler.
  if (Refused(reply.retcode())) return;
  CampMgr::Inst().CampWorshipResponse(reply);
}

// A notice rather than an answer to a prayer, so it goes on with no return code tested.
ON_REPLY(OnCampPrayNoticeMsgRsp, Camp_PrayInfoNotify) { CampMgr::Inst().CampWorshipNotify(reply); }

ON_REPLY(OnCampElectionMsgRsp, Camp_ElectionRsp) {
  if (Refused(reply.retcode())) return;
  CampMgr::Inst().ElectionResponse(reply);
}

ON_REPLY(OnCampVoteMsgRsp, Camp_VoteRsp) {
  // A refused vote must not reach VoteResponse, which would otherwise handle it like an accepted
  // one.
  if (Refused(reply.retcode())) return;
  CampMgr::Inst().VoteResponse(reply);
}

ON_REPLY(OnCampElectionInfoMsgRsp, Camp_ElectionRankRsp) { CampMgr::Inst().ElectionRankResponse(reply); }

ON_REPLY(OnCampChallengeResult, Camp_ChallengeRsp) { CampMgr::Inst().ResponseCampChallenge(reply); }

ON_REPLY(OnCampWorshipAttrInfo, Camp_PrayAttrInfoRsp) { CampMgr::Inst().ResponseWorshipAttrInfo(reply); }

ON_REPLY(OnCampPromotion, Camp_KnightUpRsp) { CampMgr::Inst().CampPromotionResponse(reply); }

// The duel's result is a separate message from the Camp_ChallengeRsp taken by
// OnCampChallengeResult, and each has its own method in the manager.
ON_REPLY(OnCampDupResult, WCArenaCampChallResult) { CampMgr::Inst().CampDupResult(reply); }

}  // namespace kelm::LogicNetHandle
