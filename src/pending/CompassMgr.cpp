#include "features/mounts/compass/CompassMgr.h"

namespace kelm {

void CompassMgr::RequestCompassData() {}

}  // namespace kelm
