/*
 * Reports the tips as not visible, and adds or closes none.
 */
#include "features/equipment/windows/UseItemTipsUI.h"

namespace kelm {

bool UseItemTipsUI::IsVisible() { return false; }
void UseItemTipsUI::addUseItem(const Ptr<BagItem>&) {}
void UseItemTipsUI::TryClose(int) {}

}  // namespace kelm
