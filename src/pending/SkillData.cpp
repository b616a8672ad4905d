/*
 * Stores no skills, so a lookup at any index is null.
 */
#include "combat/skills/SkillData.h"

namespace kelm {

void SkillData::SetSkillList(const List<SkillCell>&) {}
Ptr<SkillCellData> SkillData::GetSkillCellDataByIndex(int) const { return {}; }

}  // namespace kelm
