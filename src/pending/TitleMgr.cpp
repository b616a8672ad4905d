#include "features/emblems/TitleMgr.h"

namespace kelm {

void TitleMgr::GetListFromServer() {}

}  // namespace kelm
