// A member of a suit in the compose list: the emblem with its type, its count (red when the player holds none) and a
// red mask while it is not inlaid in the group.
#pragma once

#include "features/emblems/EmblemLibrary.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Sprite;

class EmblemBaseItem : public Object {
 public:
  bool mask = false;  // the emblem is not inlaid in the group
  EmblemType emblemType = EmblemType::None;
  Ptr<BagItem> bagItem;
};

class EmblemBaseItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<BaseItemUi> baseItem;
  Ref<Sprite> m_embelmTypeSpr;
};

}  // namespace kelm
