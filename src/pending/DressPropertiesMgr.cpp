#include "features/mounts/fashion/DressPropertiesMgr.h"

namespace kelm {

void DressPropertiesMgr::IniteData() {}

}  // namespace kelm
