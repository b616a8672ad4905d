// A list of mall pages.
#pragma once

#include "core/collections/BaseLibrary.h"
#include "features/trade/MallPageInfoItem.h"

namespace kelm {

class MallPageDataLibrary : public BaseLibrary<MallPageInfoItem> {
 public:
  Ptr<MallPageInfoItem> NewItemToEnd();
  // The page of that mall type, or nothing.
  Ptr<MallPageInfoItem> GetItemByID(int mallType) const;
  // The first offer with that mall id, or of that item, pages in order; or nothing.
  Ptr<MallInfoItem> GetItemInfoByMallID(int mallId) const;
  Ptr<MallInfoItem> GetItemInfoByItemID(int itemId) const;
};

}  // namespace kelm
