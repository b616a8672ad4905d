// A row of a suit in the compose list: the suit's members of one type, on a background that fits them.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class EmblemBaseItem;
class ItemContainer;
class Sprite;

class EmblemComposeAreaItem : public Component {
 public:
  // Binds the row and answers its width.
  int BindDataReturnSize(const List<Ptr<EmblemBaseItem>>& members);

  int fixSize = 19;

 private:
  Ref<ItemContainer> container;
  Ref<Node> containerTrans;
  Ref<Sprite> bg;
};

}  // namespace kelm
