/*
 * Ignores the bag item, so binding leaves the tips unchanged.
 */
#include "features/emblems/EmblemBaseItemTipsUI.h"

namespace kelm {

void EmblemBaseItemTipsUI::BindData(const Ptr<BagItem>&) {}

}  // namespace kelm
