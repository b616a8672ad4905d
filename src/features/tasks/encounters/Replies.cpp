// What the server says of random encounters.
#include "net/Replies.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "protocol/Missions.h"

namespace kelm::LogicNetHandle {

// Marks the arrival as already played, so the button appears without the effect.
ON_REPLY(LOGIC_TO_CLIENT_ADVENTURE_INFO, Adventure_InfoRsp) { TaskEncounter::Inst().net_init(reply.info()); }

// Leaves the arrival still to be played, so the effect runs before the button appears.
ON_REPLY(LOGIC_TO_CLIENT_ADVENTURE_UPDATE, Adventure_UpdateRsp) { TaskEncounter::Inst().net_update(reply.update()); }

ON_REPLY(LOGIC_TO_CLIENT_ADVENTURE_ACCEPT, Adventure_AcceptRsp) { TaskEncounter::Inst().net_getrsp(reply); }

}  // namespace kelm::LogicNetHandle
