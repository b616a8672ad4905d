// What the server says about the arena, duels, the single ladder and the world bosses.
#include "net/Replies.h"

#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Instances.h"

namespace kelm::LogicNetHandle {

// A refused reply ends at the Refused check, so ArenaInfoResponse sees accepted data only and the
// cards already held stay untouched.
ON_REPLY(OnArenaRankInfoRsp, WCArenaRankInfoRsp) {
  if (Refused(reply.ret())) return;
  ArenaMgr::Inst().ArenaInfoResponse(reply);
}

// A refused refresh leaves the offered opponents as they were, because nothing reaches ArenaMgr.
ON_REPLY(OnArenaRefreshOppRsp, WCArenaUpdateOpponentInfoRsp) {
  if (Refused(reply.ret())) return;
  ArenaMgr::Inst().ArenaRefreshOppResponse(reply);
}

ON_REPLY(OnArenaTopListRsp, WCArenaTopListRsp) {
  if (Refused(reply.ret())) return;
  ArenaMgr::Inst().ArenaTopListResponse(reply);
}

// The refusal's display closes the busy indicator as well.
ON_REPLY(OnArenaChallRsp, WCArenaChallRsp) {
  if (Refused(reply.ret())) return;
  ArenaMgr::Inst().ArenaChallResponse(reply);
}

// A notice of a fight's outcome, handed on without a Refused check.
ON_REPLY(OnChallNotifyRsp, WCArenaChallResult) { ArenaMgr::Inst().ChallResultNotify(reply); }

// Unlike the arena replies above, this one and the duel replies below go on without a look at a
// return code. Their ArenaMgr methods must therefore not take being called as proof that the
// request succeeded.
ON_REPLY(OnStartChallRsp, Duplicate_StartChallengeRsp) { ArenaMgr::Inst().StartChallResponse(reply); }

ON_REPLY(OnCompeteRsp, CompeteRsp) { ArenaMgr::Inst().CompeteRsp(reply); }

ON_REPLY(OnCompeteReplyRsp, CompeteReplyRsp) { ArenaMgr::Inst().CompeteReplyRsp(reply); }

ON_REPLY(OnCompeteReadyNotify, CompeteReadyNotify) { ArenaMgr::Inst().CompeteReadyNotify(reply); }

ON_REPLY(OnCompeteEnsureRsp, CompeteEnsureRsp) { ArenaMgr::Inst().CompeteEnsureRsp(reply); }

ON_REPLY(OnCompeteResult, CompeteResult) { ArenaMgr::Inst().CompeteResult(reply); }

ON_REPLY(OnSLadderPassInfo, Duplicate_SLadderPassInfoRsp) { SingleChallengeMgr::Inst().RecvRecordInfo(reply); }

// The ladder's pass information arrives as two message types with a method each, so a change to
// the handling of one does not reach the other.
ON_REPLY(OnNotifySLadderPassInfo, Duplicate_NotifySLadderPassInfo) {
  SingleChallengeMgr::Inst().RevRecordUpdate(reply);
}

ON_REPLY(OnSingleLadderUpdate, Duplicate_SingleLadderUpdateRsp) { SingleChallengeMgr::Inst().RecvLadderUpdate(reply); }

ON_REPLY(OnActivityBossInfoNotify, GetMBInfoNotify) { WorldBossMgr::Inst().BossInfoNotify(reply); }

}  // namespace kelm::LogicNetHandle
