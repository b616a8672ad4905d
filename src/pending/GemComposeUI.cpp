/*
 * Clearing the gem window leaves its state as it was.
 */
#include "features/equipment/windows/GemComposeUI.h"

namespace kelm {

void GemComposeUI::Clear() {}

}  // namespace kelm
