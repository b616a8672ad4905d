// DataItems by their id, in insertion order, with a second list of those that were added for updating.
#pragma once

#include "base/Ptr.h"
#include "core/collections/DataItem.h"
#include "core/collections/DictMap.h"

namespace kelm {

template <class T>
class DataDict {
 public:
  // Refuses an item that is held already. Another item of the same id is dropped.
  bool Add(Ptr<T> item, bool update = false) {
    const int id = item->GetId();
    if (Get(id) == item) return false;
    RemoveID(id, false);
    m_items.Add(id, item);
    if (update) m_updating.Add(item);
    return true;
  }

  // Returns what was removed, or nothing. With `clear`, the item's own Clear runs.
  Ptr<T> RemoveID(int id, bool clear) {
    Ptr<T> item = m_items.Remove(id);
    if (!item) return nullptr;
    m_updating.Remove(item);
    if (clear) item->Clear();
    return item;
  }
  bool Remove(const Ptr<T>& item, bool clear) {
    return item && Get(item->GetId()) == item && RemoveID(item->GetId(), clear);
  }

  // Empties the update list, and with `all` the items too.
  void Clear(bool all) {
    m_updating.Clear();
    if (all) m_items.Clear();
  }

  Ptr<T> Get(int id) const { return m_items.Get(id); }
  int count() const { return m_items.Count(); }
  DictMap<int, Ptr<T>>& GetData() { return m_items; }
  const DictMap<int, Ptr<T>>& GetData() const { return m_items; }
  const List<Ptr<T>>& UpdateList() const { return m_updating; }

 private:
  DictMap<int, Ptr<T>> m_items;
  List<Ptr<T>> m_updating;
};

}  // namespace kelm
