/*
 * Requests no data and reports no item as ready to upgrade.
 */
#include "features/emblems/UIGodshipMgr.h"

namespace kelm {

void UIGodshipMgr::RequestGodshipData() {}
bool UIGodshipMgr::HasUpgradeableItem() const { return false; }

}  // namespace kelm
