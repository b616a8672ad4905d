// Changes to the main player's list of skills.
#include "combat/skills/SkillData.h"
#include "combat/skills/UISkillMgr.h"
#include "net/Replies.h"
#include "protocol/Combat.h"
#include "world/actors/GameData.h"

namespace kelm::LogicNetHandle {

// UISkillMgr opens the skills, runs the guide checks and announces the change; a message without
// skills does nothing.
ON_REPLY(OnOpenSkill, CreaturesLevUp) { UISkillMgr::Inst().UnLockSkill(reply); }

ON_REPLY(OnLevUpSkill, LevUpSkillRsp) { UISkillMgr::Inst().GetLevUpSkill(reply); }

// This handler and the two below write straight to the player's skill data, without passing
// through UISkillMgr.
ON_REPLY(OnAddSkillRsp, SkillAddRsp) { GameData::Inst().m_playerSkillData->AddSkillCellData(reply.skillinfo()); }

ON_REPLY(OnRemoveSkillRsp, SkillDeleteRsp) {
  GameData::Inst().m_playerSkillData->RemoveSkillCellData(reply.skillinfo());
}

ON_REPLY(OnReplaceAllSkill, BuffReplaceAllSkills) {
  GameData::Inst().m_playerSkillData->ReplaceAllSkills(reply.newSkill());
}

}  // namespace kelm::LogicNetHandle
