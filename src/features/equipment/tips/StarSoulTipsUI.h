// The side panel of an item tip that lists the places a star soul has marked: a row takes the player there, or marks
// the place where the player stands again.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCommonItem;
class ItemContainer;

class StarSoulTipsUI : public Component {
 public:
  // With `isMark`, a row marks again; otherwise it travels.
  void SetData(const Ptr<BagCommonItem>& item, bool isMark);

  Ptr<BagCommonItem> bagItem;
  bool isGo = true;

 private:
  Ref<ItemContainer> list;
  Ref<Node> goObj;
  Ref<Node> resetObj;
};

// The rows of a star soul's places, blank rows being free places.
List<Any> StarSoulRows(const BagCommonItem& item, int least);

}  // namespace kelm
