/*
 * Both calls return at once, so no slot is loaded or cleared.
 */
#include "features/equipment/EquipSlotLibrary.h"

namespace kelm {

void EquipSlotLibrary::InitNetData(const List<EquipSlotProto>&, const Ptr<BagLibrary>&) {}
void EquipSlotLibrary::ClearAllToCache() {}

}  // namespace kelm
