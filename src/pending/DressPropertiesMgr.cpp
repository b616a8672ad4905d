/*
 * Computes no dress properties: initialising, checking and listing them all leave the state
 * unchanged.
 */
#include "features/mounts/fashion/DressPropertiesMgr.h"

#include "features/bag/sheet/DressPropertiesDataItem.h"

namespace kelm {

void DressPropertiesMgr::IniteData() {}
void DressPropertiesMgr::CheckDressProperties() {}
void DressPropertiesMgr::GetCurrentDressPropertiesList() {}

}  // namespace kelm
