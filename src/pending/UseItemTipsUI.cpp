#include "features/equipment/windows/UseItemTipsUI.h"

namespace kelm {

bool UseItemTipsUI::IsVisible() { return false; }

}  // namespace kelm
