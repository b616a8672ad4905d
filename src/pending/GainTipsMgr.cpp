#include "hud/GainTipsMgr.h"

namespace kelm {

void GainTipsMgr::Init() {}

}  // namespace kelm
