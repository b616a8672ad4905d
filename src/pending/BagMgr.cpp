#include "features/bag/BagMgr.h"

namespace kelm {

Ptr<BagItem> BagMgr::NewBagItemFromId(int, int, ItemBindType) { return nullptr; }

}  // namespace kelm
