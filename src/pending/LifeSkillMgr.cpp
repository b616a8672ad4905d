#include "features/lifeskills/LifeSkillMgr.h"

namespace kelm {

List<LifeSkillCount> LifeSkillMgr::SkillCountList() { return {}; }

}  // namespace kelm
