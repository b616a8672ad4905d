#include "features/lifeskills/LifeSkillMgr.h"

namespace kelm {

List<LifeSkillCount> LifeSkillMgr::SkillCountList() { return {}; }
void LifeSkillMgr::RequestCollectSkillInfo() {}
void LifeSkillMgr::RequestMakeSkillInfo() {}
void LifeSkillMgr::RequestFightAttrInfo() {}
int LifeSkillMgr::GetCollectSkillLevel(CollectSkillType) const { return 0; }
void LifeSkillMgr::AddSkillCount(int) {}

}  // namespace kelm
