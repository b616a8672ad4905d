#include "features/lifeskills/LifeSkillMgr.h"

namespace kelm {

List<LifeSkillCount> LifeSkillMgr::SkillCountList() { return {}; }
void LifeSkillMgr::RequestCollectSkillInfo() {}
void LifeSkillMgr::RequestMakeSkillInfo() {}
void LifeSkillMgr::RequestFightAttrInfo() {}

}  // namespace kelm
