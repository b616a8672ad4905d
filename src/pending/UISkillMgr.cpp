/*
 * Holds empty steps for three skill types: skill data, warnings and scope projectors are neither
 * set up nor changed here.
 */
#include "combat/skills/UISkillMgr.h"

#include "combat/controls/SkillScopeProjector.h"
#include "combat/controls/SkillWarning.h"

namespace kelm {

void UISkillMgr::InitSkillData() {}
void UISkillMgr::GetLevUpSkill(const LevUpSkillRsp&) {}
void UISkillMgr::UnLockSkill(const CreaturesLevUp&) {}
void SkillWarning::Init(const Ref<Actor>&, Vec3, int, float) {}
void SkillScopeProjector::OnStarted() {}

}  // namespace kelm
