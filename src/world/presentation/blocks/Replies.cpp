/*
 * Passes the server's reply on barrier states to BlockMgr, which stores and applies them.
 */
#include "net/Replies.h"
#include "protocol/Instances.h"
#include "world/presentation/blocks/BlockMgr.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnBlockState, Duplicate_NotifyBlockStateRsp) { BlockMgr::Inst().ReponseAllState(reply); }

}  // namespace kelm::LogicNetHandle
