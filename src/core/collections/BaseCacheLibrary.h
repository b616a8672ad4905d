// A library whose items come from the CachePool and go back to it. A reused item holds its old values until filled.
#pragma once

#include "core/Log.h"
#include "core/collections/BaseLibrary.h"
#include "core/pools/CachePool.h"

namespace kelm {

template <class T>
class BaseCacheLibrary : public BaseLibrary<T> {
 public:
  using BaseLibrary<T>::mList;

  Ptr<T> NewItemToEnd() { return mList.Add(CachePool::GetDataFromPool<T>()); }

  // The item at `index`; where there is none, a new one at the end.
  Ptr<T> getItemAtIndexWillSetData(int index) {
    if (index < 0) {
      Log::Error("{0}getItemAtIndexWillSetData index<0", TypeName(typeid(*this)));
      return nullptr;
    }
    const Ptr<T> item = mList.GetOr(index);
    return item ? item : NewItemToEnd();
  }

  // The items are shared, not copied.
  void AddRange(const BaseLibrary<T>& other) { mList.AddAll(other.mList); }

  void RemoveToCache(Ptr<T> item) {
    if (mList.Remove(item)) CachePool::RemoveToPool(item);
  }

  void ClearAllToCache() {
    while (!mList.IsEmpty()) CachePool::RemoveToPool(mList.RemoveLast());
  }
};

}  // namespace kelm
