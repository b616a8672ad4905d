// An ordered list of items.
#pragma once

#include "base/Object.h"
#include "core/collections/BaseLibrary.h"
#include "core/pools/CachePool.h"
#include "features/bag/BagItem.h"

namespace kelm {

class BagLibrary : public BaseLibrary<BagItem> {
 public:
  Ptr<BagItem> GetItemByGid(uint32_t gid) const;
  Ptr<BagItem> GetItemById(int id, ItemBindType bindMode) const;
  void RemoveToCache(const Ptr<BagItem>& item);
  void ClearAllToCache();
  template <class T>
  Ptr<T> NewItemToEnd() {
    const Ptr<T> item = CachePool::GetDataFromPool<T>();
    AddItem(item);
    return item;
  }
};

}  // namespace kelm
