// The offers of one mall page.
#pragma once

#include "core/collections/BaseLibrary.h"
#include "features/trade/MallInfoItem.h"

namespace kelm {

class MallDataLibrary : public BaseLibrary<MallInfoItem> {
 public:
  // The offer of that mall id, or nothing.
  Ptr<MallInfoItem> GetItemByID(int mallId) const;
};

}  // namespace kelm
