#include "features/bag/BagOperateDataMgr.h"

namespace kelm {

void BagOperateDataMgr::EnterAreaAddTips() {}

}  // namespace kelm
