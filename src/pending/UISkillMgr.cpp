#include "combat/skills/UISkillMgr.h"

namespace kelm {

void UISkillMgr::InitSkillData() {}

}  // namespace kelm
