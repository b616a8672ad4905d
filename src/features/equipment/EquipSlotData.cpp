/*
 * Creates the gem's item when first asked for and keeps it until ClearToCache hands it back.
 */
#include "features/equipment/EquipSlotData.h"

#include "features/bag/BagMgr.h"

namespace kelm {

Ptr<BagItem> EquipSlotData::bagItem() {
  if (gemid == 0) return nullptr;
  if (!item) item = BagMgr::Inst().NewBagItemFromId(gemid, 0, ItemBindType::OutBind);
  if (!item) return nullptr;
  // The kept item may date from an earlier gemid.
  if (item->id() != gemid) item->set_id(gemid);
  item->bind = bind;
  item->num = 1;
  return item;
}

void EquipSlotData::ClearToCache() {
  if (!item) return;
  List<Ptr<BagItem>> one{item};
  BagMgr::Inst().MoveToCache(one);
  item = nullptr;
}

}  // namespace kelm
