// Asks the player how many of a stack to act on.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"

namespace kelm {

class BagItem;

namespace ItemOperate {

// What is done with the count.
enum Kind { kCallBack, kSell, kUse };

void ShowOperateItem(int maxCount, const Ptr<BagItem>& item, Kind type, Delegate<void(int)> callback);
// Asks before a rare piece (type 1) or a rare item (type 2) is sold, and sells it if the player agrees.
void ShowSellRareUI(const Ptr<BagItem>& item, int rareType, int count, int price);

}  // namespace ItemOperate

}  // namespace kelm
