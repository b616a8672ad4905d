/*
 * Setting stars takes four integers and changes nothing on screen.
 */
#include "features/equipment/windows/EquipRefineStarUI.h"

namespace kelm {

void EquipRefineStarUI::SetStarsCount(int, int, int, int) {}

}  // namespace kelm
