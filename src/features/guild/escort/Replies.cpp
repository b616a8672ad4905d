// What the server says of escort runs. A refusal of a receive, speed-up, repair or hand-in shows its text and leaves
// the run as it was; the manager drops refusals of the two information replies itself.
#include "net/Replies.h"

#include "features/guild/escort/EscortMgr.h"
#include "protocol/GuildWar.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnEscortReceiveRsp, EscortReceiveRsp) {
  if (Refused(reply.retcode())) return;
  EscortMgr::Inst().EscortRecvRetn(reply);
}

ON_REPLY(OnEscortQteRsp, EscortQteRsp) { EscortMgr::Inst().EscortQteRetn(reply); }

ON_REPLY(OnEscortSpeedupRsp, EscortSpeedupRsp) {
  if (Refused(reply.retcode())) return;
  EscortMgr::Inst().EscortSpeedupRetn(reply);
}

ON_REPLY(OnEscortRepairRsp, EscortRepairRsp) {
  if (Refused(reply.retcode())) return;
  EscortMgr::Inst().EscortRepairRetn(reply);
}

ON_REPLY(OnEscortSubmitRsp, EscortSubmitRsp) {
  if (Refused(reply.retcode())) return;
  EscortMgr::Inst().EscortSubmitRetn(reply);
}

ON_REPLY(OnEscortInfoRsp, EscortInfoRsp) { EscortMgr::Inst().EscortItemInfoRetn(reply); }

ON_REPLY(OnEscortCharInfoRsp, EscortCharInfoRsp) { EscortMgr::Inst().EscortAllInfoRetn(reply); }

ON_REPLY(OnEscortNotifyInfo, EscortNotifyInfo) { EscortMgr::Inst().EscortInfoNotify(reply); }

ON_REPLY(OnEscortAddUnionContri, EscortAddUnionContri) { EscortMgr::Inst().EscortAddUnionContribution(reply); }

ON_REPLY(OnEscortRobberNotify, EscortRobberNotify) { EscortMgr::Inst().EscortMonsterState(reply); }

}  // namespace kelm::LogicNetHandle
