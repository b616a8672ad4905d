// What the server says of the tracker's rows that are not tasks: the trade road's stage and the dungeon's step.
#include "net/Replies.h"

#include "features/tasks/tracker/MainTrackDuplicate.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "protocol/Instances.h"
#include "protocol/Welfare.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnOperateLimitInfo, CGOperateLimitStageInfoRsp) { TrackerMgr::Inst().ResponseOperate(reply); }

ON_REPLY(LOGIC_TO_CLIENT_DUPLICATE_TASK_UPDATE, Duplicate_TaskUpdateRsp) {
  MainTrackDuplicate::Inst().setNetData(reply.has_task() ? &reply.task() : nullptr);
}

}  // namespace kelm::LogicNetHandle
