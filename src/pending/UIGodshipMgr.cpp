#include "features/emblems/UIGodshipMgr.h"

namespace kelm {

void UIGodshipMgr::RequestGodshipData() {}

}  // namespace kelm
