/*
 * Accepts two numbers to show and displays nothing.
 */
#include "features/emblems/UIFightPower.h"

namespace kelm {

void UIFightPower::Show(uint32_t, uint32_t) {}

}  // namespace kelm
