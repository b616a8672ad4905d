// What an operation spends of one item: the pieces held, as an item object, and the pieces needed.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

class BagItem;

class MaterialItem : public Object {
 public:
  bool isEnough() const;
  // How many times the held pieces pay for the need; 0 when nothing is needed.
  int times() const;

  Ptr<BagItem> bagItem;
  int needCount = 0;
};

}  // namespace kelm
