/*
 * Offers an empty bag that is never full: lookups give null, counts give 0 and requests send
 * nothing.
 */
#include "features/bag/BagMgr.h"

#include "features/bag/BagLibrary.h"

namespace kelm {

Ptr<BagItem> BagMgr::NewBagItemFromId(int, int, ItemBindType) { return nullptr; }
// Empties the caller's own list; the items are not kept here.
void BagMgr::MoveToCache(List<Ptr<BagItem>>& items) { items.Clear(); }

void BagMgr::SetOpenTaskLog(bool) {}
void BagMgr::RequestBagData() {}
void BagMgr::RequestBagCool() {}
bool BagMgr::IsFullInBag(int, int) const { return false; }
Ptr<BagItem> BagMgr::GetBagItemFromID(int, ItemBindType) const { return nullptr; }
List<Ptr<BagItem>> BagMgr::GetAutoFightActiveItems() const { return {}; }
void BagMgr::RequestUse(uint32_t, int) {}
// Builds a new library at each call, so the result is not null, but an item added to it is absent
// from the next one.
Ptr<BagLibrary> BagMgr::EquipLibrary() const { return New<BagLibrary>(); }
void BagMgr::RequestSellOneKey(const List<Ptr<BagItem>>&) {}
bool BagMgr::IsFull() const { return false; }
int BagMgr::GetBagItemCount(int) const { return {}; }
Ptr<BagLibrary> BagMgr::AllBagLibrary() const { return New<BagLibrary>(); }

}  // namespace kelm
