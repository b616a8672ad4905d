/*
 * Passes the server's messages about drops to ThingsResourceMgr; a refused pick-up ends here,
 * leaving the manager's flags and remembered icons as the request set them.
 */
#include "net/Replies.h"

#include "protocol/Bag.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnPakcagePickupDrop, PakcagePickupDropRet) {
  if (Refused(reply.retcode())) return;
  ThingsResourceMgr::Inst().ResponsePickupDrop(reply);
}

ON_REPLY(OnDropBroadcastNotify, PackageDropTypeUpdateRsp) { ThingsResourceMgr::Inst().DropBroadcast(reply); }

// Nothing shows another player's catch.
ON_COMMAND(LOGIC_TO_CLIENT_COLLECT_FISH_BROADCAST, OnFishBroadcast) {}

}  // namespace kelm::LogicNetHandle
