#include "features/emblems/TitleMgr.h"

namespace kelm {

void TitleMgr::GetListFromServer() {}
std::string TitleMgr::GetTitleName(int, const Ptr<Property>&, bool) const { return {}; }
std::string TitleMgr::GetTitlePicture(int) const { return {}; }
Row<TitleTitleConfig> TitleMgr::GetTitleConfig(int) const { return {}; }

}  // namespace kelm
