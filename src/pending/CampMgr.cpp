#include "features/camp/CampMgr.h"

namespace kelm {

int CampMgr::CampID() const { return 0; }
void CampMgr::SetCampID() {}
void CampMgr::CampBaseInfoRequest() {}

std::string CampMgr::GetCampNameByIndex(int) const { return {}; }
}  // namespace kelm
