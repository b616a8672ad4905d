// One gem hole of a piece of equipment, as the inlay page and the tips show it.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class BagItem;
class EquipItem;

class EquipSlotData : public Object {
 public:
  // The gem as an item to show, or nothing for an empty hole. The same object each time, refreshed.
  Ptr<BagItem> bagItem();
  // Gives the gem object back to the bag.
  void ClearToCache();

  bool lockstate = false;  // the hole is not open
  int gemid = 0;
  bool bind = false;
  Ref<EquipItem> equipItem;  // the owner, which holds this record

 private:
  Ptr<BagItem> item;
};

}  // namespace kelm
