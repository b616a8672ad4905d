/*
 * Finds, starts and replaces cooldowns under one key per item or cooling group, so items of the
 * same group share an entry.
 */
#include "features/bag/BagCDLibrary.h"

#include "config/tables/Item.h"
#include "protocol/Bag.h"

namespace kelm {

// A match is returned even if it has run out; only a miss sweeps the list.
Ptr<BagCDItem> BagCDLibrary::GetItemByItemID(int itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  const int coolingType = row->coolingType;
  if (coolingType == BagCDItem::kCoolsByItem || coolingType == BagCDItem::kCoolsByGroup) {
    const int key = coolingType == BagCDItem::kCoolsByGroup ? row->coolingGroup : itemId;
    if (const Ptr<BagCDItem> found = mList.Find([&](const Ptr<BagCDItem>& entry) { return entry->id == key; })) {
      return found;
    }
  }
  // Runs backwards so that a removal doesn't shift the entries still to be visited.
  for (int index = GetItemCount() - 1; index >= 0; --index) {
    const Ptr<BagCDItem> entry = mList[index];
    if (entry->progress() == 0) RemoveToCache(entry);
  }
  return nullptr;
}

void BagCDLibrary::AddItem(int itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(itemId);
  const int coolingType = row->coolingType;
  if (coolingType != BagCDItem::kCoolsByItem && coolingType != BagCDItem::kCoolsByGroup) return;
  // Restarting the entry already held keeps its key from appearing twice.
  Ptr<BagCDItem> entry = GetItemByItemID(itemId);
  if (!entry) entry = NewItemToEnd();
  entry->Init(coolingType == BagCDItem::kCoolsByGroup ? row->coolingGroup : itemId);
}

void BagCDLibrary::InitNetData(const List<ProtoBuf::PackageCoolProto>& cools) {
  ClearAllToCache();
  for (const ProtoBuf::PackageCoolProto& cool : cools) {
    const Ptr<BagCDItem> entry = NewItemToEnd();
    entry->InitNetData(cool);
    // Progress is also 0 when the key has no configured length, so such entries go too.
    if (entry->progress() == 0) RemoveToCache(entry);
  }
}

}  // namespace kelm
