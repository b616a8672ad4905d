// What the player does with items.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class BagItem;

class BagOperateDataMgr : public ISingleton<BagOperateDataMgr> {
 public:
  void EnterAreaAddTips();
  // The price of one, and whether selling it asks first, as rare equipment or a rare item.
  int GetItemSellPrice(const Ptr<BagItem>& item, bool& rareEquip, bool& rareItem) const;
};

}  // namespace kelm
