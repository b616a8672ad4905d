#include "features/trade/mall/MallRideUI.h"

namespace kelm {

// The page is not in the mall's template yet, so nothing chooses an offer on it.
void MallRideUI::SetRideItemID(int) {}

}  // namespace kelm
