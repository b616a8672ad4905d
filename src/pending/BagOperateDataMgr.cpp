#include "features/bag/BagOperateDataMgr.h"

namespace kelm {

void BagOperateDataMgr::EnterAreaAddTips() {}

int BagOperateDataMgr::GetItemSellPrice(const Ptr<BagItem>&, bool&, bool&) const { return 0; }
}  // namespace kelm
