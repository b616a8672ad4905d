/*
 * Finds no item by either key, so callers must check both lookups for null.
 */
#include "features/bag/BagLibrary.h"

namespace kelm {

Ptr<BagItem> BagLibrary::GetItemByGid(uint32_t) const { return {}; }
Ptr<BagItem> BagLibrary::GetItemById(int, ItemBindType) const { return {}; }
void BagLibrary::RemoveToCache(const Ptr<BagItem>&) {}
void BagLibrary::ClearAllToCache() {}

}  // namespace kelm
