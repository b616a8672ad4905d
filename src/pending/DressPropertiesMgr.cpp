#include "features/mounts/fashion/DressPropertiesMgr.h"

namespace kelm {

void DressPropertiesMgr::IniteData() {}
void DressPropertiesMgr::CheckDressProperties() {}

}  // namespace kelm
