#include "combat/skills/SkillData.h"

namespace kelm {

void SkillData::SetSkillList(const List<SkillCell>&) {}

}  // namespace kelm
