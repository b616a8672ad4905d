// What the server says about the treasure hunt.
#include "net/Replies.h"

#include "features/mounts/treasure/TreasureMgr.h"
#include "protocol/Trade.h"

namespace kelm::LogicNetHandle {

// A composed map arrives with the bag's own updates.
ON_REPLY(OnTreasureComposeResponse, TreasureCompsRsp) { Refused(reply.retcode()); }

ON_REPLY(OnTreasureActiveResponse, TreasureActiveRsp) {
  if (Refused(reply.retcode())) return;
  TreasureMgr::Inst().TreasureActiveResponse(reply);
}

ON_REPLY(OnTreasureUnActiveResponse, TreasureUnActiveRsp) {
  if (Refused(reply.retcode())) return;
  TreasureMgr::Inst().TreasureUnActiveResponse();
}

// At login the bag's flags say which map is active.
ON_REPLY(OnTreasureGetActiveResponse, TreasureActiveInfoRsp) {}

ON_REPLY(OnTreasureItemNotifyResponse, TreasureItemIdxNotify) { TreasureMgr::Inst().TreasureItemNotify(reply); }
ON_REPLY(OnTreasureDigResponse, TreasureDigRsp) { TreasureMgr::Inst().TreasureDigResponse(reply); }
ON_REPLY(OnTreasureNotifyResponse, TreasureDigNotice) { TreasureMgr::Inst().TreasureNotify(reply); }

}  // namespace kelm::LogicNetHandle
