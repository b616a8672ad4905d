#include "features/bag/ItemOperate.h"

namespace kelm {

void ItemOperate::ShowOperateItem(int, const Ptr<BagItem>&, Kind, Delegate<void(int)>) {}

}  // namespace kelm
