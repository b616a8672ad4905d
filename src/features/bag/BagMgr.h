// Holds the player's bag.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/bag/BagItem.h"

namespace kelm {

class BagMgr : public ISingleton<BagMgr> {
 public:
  Ptr<BagItem> NewBagItemFromId(int id, int count, ItemBindType bindType);
};

}  // namespace kelm
