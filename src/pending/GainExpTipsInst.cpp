#include "hud/GainExpTipsInst.h"

namespace kelm {

void GainExpTipsInst::TryClose() {}

}  // namespace kelm
