// The roses that a player can give another: every item whose function is a rose, in the item table's order.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

struct ItemItemConfig;

class GiftMgr : public ISingleton<GiftMgr>, public IModule {
 public:
  static constexpr int ROSETYPE = 28;

  // Walks the item table each time, so that it follows the table.
  const List<Row<ItemItemConfig>>& RoseGiftConfig();
  List<int> GetAllRoseGiftId();
  // Nothing for an id that no rose has.
  Row<ItemItemConfig> GetGiftItemById(int id);

 private:
  List<Row<ItemItemConfig>> roseGiftConfig;
};

}  // namespace kelm
