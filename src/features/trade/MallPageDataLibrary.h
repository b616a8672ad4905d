// The pages of the mall.
#pragma once

#include "core/collections/BaseLibrary.h"
#include "features/trade/MallPageInfoItem.h"

namespace kelm {

class MallPageDataLibrary : public BaseLibrary<MallPageInfoItem> {
 public:
  // The page of that mall type, or nothing.
  Ptr<MallPageInfoItem> GetItemByID(int mallType) const;
};

}  // namespace kelm
