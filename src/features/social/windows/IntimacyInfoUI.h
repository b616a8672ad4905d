// The closeness bands of friendship, each with its icon, its span and what it adds to experience and attack.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;

class IntimacyInfoUI : public Component {
 public:
  void BindData();

 private:
  Ref<ItemContainer> container;
};

}  // namespace kelm
