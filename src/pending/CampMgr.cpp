#include "features/camp/CampMgr.h"

namespace kelm {

int CampMgr::CampID() const { return 0; }
void CampMgr::SetCampID() {}
void CampMgr::CampBaseInfoRequest() {}

std::string CampMgr::GetCampNameByIndex(int) const { return {}; }
std::string CampMgr::GetCurrentCampName() const { return {}; }

int CampMgr::GetCampConfigByCampType(uint32_t) const { return 0; }
std::string CampMgr::GetCampName(int) const { return {}; }
std::string CampMgr::GetOfficerName(uint32_t) const { return {}; }
std::string CampMgr::GetPeerageName(uint32_t) const { return {}; }

}  // namespace kelm
