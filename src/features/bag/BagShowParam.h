// What the bag list window is opened with by the window that embeds it.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;
class Node;

// The modes of the bag list window.
enum class BagShowType { PlayerBag, AuctionBag, WarehouseBag, GiftBag, Equip };

// The action picked in an item's tips, and the item.
using BagItemOpRetn = Delegate<void(ItemOpType, const Ptr<BagItem>&)>;

class BagShowParam : public IWinParam {
 public:
  BagShowType type = BagShowType::PlayerBag;
  // The tab shown first.
  int tabIndex = 0;
  // The node under which the list is placed.
  Ref<Node> tranParent;
  BagItemOpRetn ItemOp;
  float viewLength = 0;
};

}  // namespace kelm
