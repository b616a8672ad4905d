// One wearer's equipment slots.
#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary;

class EquipSlotLibrary : public Object {
 public:
  void InitNetData(const List<EquipSlotProto>& slots, const Ptr<BagLibrary>& worn);
  void ClearAllToCache();
};

}  // namespace kelm
