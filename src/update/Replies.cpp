/*
 * Marks the package reward as received once the server's reply is not a refusal.
 */
#include "net/Replies.h"

#include "protocol/Login.h"
#include "update/SubPackageMgr.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnSubPackageRecvReward, CenterToClientLoadRewardResult) {
  if (RefusedWithMessage(reply.result())) return;
  SubPackageMgr::Inst().RecvRewardRsp();
}

}  // namespace kelm::LogicNetHandle
