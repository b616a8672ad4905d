/*
 * Filters the item table down to the rose rows; the id list and the lookup by id both start from
 * that filter.
 */
#include "features/social/gifts/GiftMgr.h"

#include "config/tables/Item.h"

namespace kelm {

const List<Row<ItemItemConfig>>& GiftMgr::RoseGiftConfig() {
  // Callers get a reference to this member, so a later call rebuilds the list they hold.
  roseGiftConfig = {};
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) {
    if (row->functionType == ROSETYPE) roseGiftConfig.Add(row);
  }
  return roseGiftConfig;
}

List<int> GiftMgr::GetAllRoseGiftId() {
  List<int> ids;
  for (const auto& row : RoseGiftConfig()) ids.Add(row->id);
  return ids;
}

Row<ItemItemConfig> GiftMgr::GetGiftItemById(int id) {
  for (const auto& row : RoseGiftConfig()) {
    if (row->id == id) return row;
  }
  return nullptr;
}

}  // namespace kelm
