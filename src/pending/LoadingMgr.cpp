/*
 * CloseChrysanthenum returns at once and closes nothing.
 */
#include "hud/loading/LoadingMgr.h"

namespace kelm {

void LoadingMgr::CloseChrysanthenum() {}

}  // namespace kelm
