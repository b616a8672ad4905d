// Opens the pop-ups that come before an item operation: how many of a stack to act on, and the confirmations of a
// sale.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;

namespace ItemOperate {

// What the number choice does with the count.
enum Kind { kCallBack, kSell, kUse };
// What the confirmation of a rare sale warns of.
enum RareType { kRareEquip = 1, kRareItem = 2 };

void ShowOperateItem(int maxCount, const Ptr<BagItem>& item, Kind type, Delegate<void(int)> callback);
// Asks before a rare piece (kRareEquip) or a rare item (kRareItem) is sold, and sells it if the player agrees.
void ShowSellRareUI(const Ptr<BagItem>& item, int rareType, int count, int price);
void ShowSellCommondUI(const Ptr<BagItem>& item, int num, int price);

}  // namespace ItemOperate

class ItemOperateParam : public IWinParam {
 public:
  int m_MaxCount = 0;  // The largest count to choose, or the count to sell.
  Ptr<BagItem> m_Obj;
  ItemOperate::Kind m_Type = ItemOperate::kCallBack;
  int m_Price = 0;  // Of one piece.
  int m_RareType = ItemOperate::kRareEquip;
  Delegate<void(int)> m_Callback;
};

}  // namespace kelm
