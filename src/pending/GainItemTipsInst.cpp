#include "hud/GainItemTipsInst.h"

namespace kelm {

void GainItemTipsInst::TryClose() {}

}  // namespace kelm
