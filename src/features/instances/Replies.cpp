// What the server says about instances.
#include "net/Replies.h"

#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnInstanceInfo, Duplicate_InfoRsp) {
  if (Refused(reply.retcode())) return;
  InstanceMgr::Inst().InstanceInfoRetn(reply);
}

}  // namespace kelm::LogicNetHandle
