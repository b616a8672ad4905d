/*
 * Has no guide data to drop, so ClearData does nothing.
 */
#include "features/settings/ChangeGraphicQualityGuideMgr.h"

namespace kelm {

void ChangeGraphicQualityGuideMgr::ClearData() {}

}  // namespace kelm
