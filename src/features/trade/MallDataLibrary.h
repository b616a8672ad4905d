// The offers of one mall page, in the page's order.
#pragma once

#include "core/collections/BaseLibrary.h"
#include "features/trade/MallInfoItem.h"

namespace kelm {

class MallDataLibrary : public BaseLibrary<MallInfoItem> {
 public:
  // Appends a new offer and gives it.
  Ptr<MallInfoItem> NewItemToEnd();
  // The offer of that mall id, or nothing.
  Ptr<MallInfoItem> GetItemByID(int mallId) const;
  // The first offer of that item, or nothing; its place, or -1.
  Ptr<MallInfoItem> GetMallItemByItemID(int itemId) const;
  int GetMallItemIndexByItemID(int itemId) const;
};

}  // namespace kelm
