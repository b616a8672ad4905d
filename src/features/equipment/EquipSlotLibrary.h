// One wearer's equipment slots, filled from the server. The main player's lives in its property.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/equipment/EquipSlotItem.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary;

// By position; in one position the larger slot number first, so the second ring comes before the first.
class EquipPosisitonCmp {
 public:
  int operator()(const Ptr<EquipSlotItem>& a, const Ptr<EquipSlotItem>& b) const;
};

class EquipSlotLibrary : public BaseCacheLibrary<EquipSlotItem> {
 public:
  Ptr<EquipSlotItem> GetItemByGid(int gid) const;
  // Starts again from the list. Afterwards slots 1 to 8 always exist.
  void InitNetData(const List<EquipSlotProto>& slots, const Ptr<BagLibrary>& worn);
  // Changes or adds the listed slots, and tells the windows.
  void UpdateNetData(const List<EquipSlotProto>& slots, const Ptr<BagLibrary>& worn);
  void AddItemFromLibrary(const EquipSlotLibrary& other);
  void SortEquipByPosition();
};

}  // namespace kelm
