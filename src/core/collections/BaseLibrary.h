// An ordered list of shared items: the base of the managers' record lists.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace kelm {

template <class T>
class BaseLibrary : public Object {
 public:
  void AddItem(Ptr<T> item) { mList.Add(std::move(item)); }
  void ClearAll() { mList.Clear(); }

  int GetItemCount() const { return mList.Count(); }
  // Nothing outside the list.
  Ptr<T> GetItemAtIndex(int index) const { return mList.GetOr(index); }
  // -1 for an item that is not in the list.
  int GetItemIndex(const Ptr<T>& item) const { return mList.IndexOf(item); }

  auto begin() const { return mList.begin(); }
  auto end() const { return mList.end(); }

  List<Ptr<T>> mList;
};

}  // namespace kelm
