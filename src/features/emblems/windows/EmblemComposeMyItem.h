// A row of the compose panel's title: the group's slots of one type, on a background that fits them.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class EmblemSlot;
class ItemContainer;
class Sprite;

class EmblemComposeMyItem : public Component {
 public:
  // Binds the row and answers its width.
  int BindDataReturnSize(const List<Ptr<EmblemSlot>>& slots);

  int fixSize = 17;

 private:
  Ref<ItemContainer> container;
  Ref<Node> containerTrans;
  Ref<Sprite> bg;
};

}  // namespace kelm
