// The emblem's panel in an item tip: its attributes and the combination it belongs to.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagItem;

class EmblemBaseItemTipsUI : public Component {
 public:
  void BindData(const Ptr<BagItem>& item);
};

}  // namespace kelm
