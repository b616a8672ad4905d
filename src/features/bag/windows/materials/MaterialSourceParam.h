// What the window of an item's places of origin opens for: the item, and where the window stands.
#pragma once

#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BagItem;
class Node;

class MaterialSourceParam : public IWinParam {
 public:
  Vec3 LocalPos{0};
  Ref<Node> Parent;  // Nothing places it in the middle of the screen, over a backdrop.
  Ptr<BagItem> Item;
};

}  // namespace kelm
