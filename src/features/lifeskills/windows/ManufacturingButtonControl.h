// A plain list of craft buttons for a template: the practice types for kind 2, otherwise the make skills. It chooses
// the first and reports nothing.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;

class ManufacturingButtonControl : public Component {
 public:
  void BindData(int type);

  Ref<ItemContainer> container;
};

}  // namespace kelm
