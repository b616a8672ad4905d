// What the server says about the player's mounts.
#include "net/Replies.h"

#include "features/mounts/RideMgr.h"
#include "protocol/Character.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnRideTimeOutRsp, NotifyPlayerHorseTimeout) {
  RideMgr::Inst()._ridefailed(static_cast<int>(reply.horse_id()));
}

}  // namespace kelm::LogicNetHandle
