/*
 * Compares held pieces with needed ones; both methods read bagItem unchecked, so it must be set.
 */
#include "ui/widgets/materials/MaterialItem.h"

#include "features/bag/BagItem.h"

namespace kelm {

bool MaterialItem::isEnough() const { return bagItem->num >= needCount; }

int MaterialItem::times() const { return needCount == 0 ? 0 : bagItem->num / needCount; }

}  // namespace kelm
