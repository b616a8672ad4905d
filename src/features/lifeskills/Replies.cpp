#include "net/Replies.h"

#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/Progress.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnCollectSkill, CollectOperateRsp) { LifeSkillMgr::Inst().ResponseCollectSkill(reply); }

ON_REPLY(OnCollectNotify, CollectNotify) { LifeSkillMgr::Inst().NotifyCollectState(reply); }

}  // namespace kelm::LogicNetHandle
