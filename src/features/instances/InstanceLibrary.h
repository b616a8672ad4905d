// The instances the server listed, pooled.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/instances/InstanceItem.h"

namespace kelm {

class InstanceLibrary : public BaseCacheLibrary<InstanceItem> {
 public:
  Ptr<InstanceItem> GetItemById(int id) const;
  // The position of the first item of that id, 0 when there is none.
  static int GetInstanceIndex(const List<Ptr<InstanceItem>>& list, int instanceId);
  int GetInstanceIndex(int instanceId) const;
  // The index of the last item before the first one that is not open.
  int openLastIndex() const;
  // The story instances in table order.
  const List<Ptr<InstanceItem>>& gutInstance();

  List<Ptr<InstanceItem>> list;
};

}  // namespace kelm
