// The running cooldowns of items. Nothing ticks them: each reads the real clock.
#pragma once

#include "base/Ptr.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/bag/BagCDItem.h"

namespace kelm {

class BagCDLibrary : public BaseCacheLibrary<BagCDItem> {
 public:
  // The cooldown that governs an item, or nothing. A miss gives the finished cooldowns back to the pool.
  Ptr<BagCDItem> GetItemByItemID(int itemId);
  // Starts, or starts again, the cooldown of an item that has one.
  void AddItem(int itemId);
  // Takes the server's list of running cooldowns in place of those held.
  void InitNetData(const List<ProtoBuf::PackageCoolProto>& cools);
};

}  // namespace kelm
