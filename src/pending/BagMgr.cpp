#include "features/bag/BagMgr.h"

namespace kelm {

Ptr<BagItem> BagMgr::NewBagItemFromId(int, int, ItemBindType) { return nullptr; }
void BagMgr::MoveToCache(List<Ptr<BagItem>>& items) { items.Clear(); }

void BagMgr::SetOpenTaskLog(bool) {}
void BagMgr::RequestBagData() {}
void BagMgr::RequestBagCool() {}
bool BagMgr::IsFullInBag(int, int) const { return false; }

}  // namespace kelm
