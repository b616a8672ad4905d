// The player's warehouse.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/bag/BagLibrary.h"

namespace kelm {

class WarehouseMgr : public ISingleton<WarehouseMgr> {
 public:
  const Ptr<BagLibrary> storeItems = New<BagLibrary>();
};

}  // namespace kelm
