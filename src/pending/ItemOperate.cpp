/*
 * Both calls do nothing; the delegate given to ShowOperateItem is not called.
 */
#include "features/bag/ItemOperate.h"

namespace kelm {

void ItemOperate::ShowOperateItem(int, const Ptr<BagItem>&, Kind, Delegate<void(int)>) {}

void ItemOperate::ShowSellRareUI(const Ptr<BagItem>&, int, int, int) {}
}  // namespace kelm
