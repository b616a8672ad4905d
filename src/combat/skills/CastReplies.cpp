// The broadcasts of other actors' casts, and of every cast's result.
#include "combat/skills/SkillMgr.h"
#include "net/Replies.h"
#include "protocol/Combat.h"

namespace kelm {

namespace LogicNetHandle {

ON_REPLY(OnSkillUseBroadCast, BroadcastSkillUse) { SkillMgr::Inst().OnSkillUseBroadCast(reply); }

ON_REPLY(OnSkillResultBroadCast, UseSkillResult) { SkillMgr::Inst().OnSkillResultBroadCast(reply); }

ON_REPLY(OnSkillReadyRsp, SkillReadyRsp) { SkillMgr::Inst().SkillReady(reply); }

}  // namespace LogicNetHandle

}  // namespace kelm
