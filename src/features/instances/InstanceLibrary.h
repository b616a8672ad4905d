// The instances the server listed, pooled.
#pragma once

#include <optional>
#include <utility>

#include "core/collections/BaseCacheLibrary.h"
#include "features/instances/InstanceItem.h"

namespace kelm {

class InstanceLibrary : public BaseCacheLibrary<InstanceItem> {
 public:
  // These count the changes, so that the lists derived from the library are built again only after one.
  Ptr<InstanceItem> NewItemToEnd();
  void AddItem(Ptr<InstanceItem> item);
  void ClearAll();
  void RemoveToCache(Ptr<InstanceItem> item);
  void ClearAllToCache();
  uint64_t Changes() const { return changes; }

  Ptr<InstanceItem> GetItemById(int id) const;
  // The position of the first item of that id, 0 when there is none.
  static int GetInstanceIndex(const List<Ptr<InstanceItem>>& list, int instanceId);
  int GetInstanceIndex(int instanceId) const;
  // The index of the last item before the first one that is not open.
  int openLastIndex() const;
  // The story instances in table order.
  const List<Ptr<InstanceItem>>& gutInstance();

  List<Ptr<InstanceItem>> list;

 private:
  uint64_t changes = 0;
  std::optional<std::pair<uint64_t, int>> gutBuiltAt;  // the changes and the table's rows that `list` was built from
};

}  // namespace kelm
