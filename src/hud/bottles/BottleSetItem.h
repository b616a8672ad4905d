// A potion in the choice of quick potions, marked when it is chosen.
#pragma once

#include "base/Ptr.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Sprite;
class sp2dUILabel;

class BottleSetItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void ItemClick();

 private:
  Ref<Sprite> Selected;
  Ref<BaseItemUi> BItem;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ptr<BagItem> _bagItem;
};

}  // namespace kelm
