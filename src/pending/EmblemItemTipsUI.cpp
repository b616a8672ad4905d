/*
 * Leaves the tips unchanged, whatever number RefreshData is given.
 */
#include "features/equipment/windows/EmblemItemTipsUI.h"

namespace kelm {

void EmblemItemTipsUI::RefreshData(int) {}

}  // namespace kelm
