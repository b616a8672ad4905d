// A quick potion slot: the potion, how many the bag holds and its cooldown; an empty slot offers to choose one.
#pragma once

#include "base/Ptr.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class Sprite;
class sp2dFilledSprite;
class sp2dUILabel;
struct QuickBottleItemData;

class QuickBottleItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  // The cell's setting button.
  void SetEvent();
  void ClickSelItem() override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  void Update() override;

  Ref<Sprite> IMGBottle;
  Ref<Sprite> IMGQuality;
  Ref<Node> IMGAdd;
  Ref<sp2dFilledSprite> Mask;
  Ref<sp2dUILabel> LNum;
  bool InCD = false;
  Ptr<QuickBottleItemData> itemData;
  // The bag's stack of the slot's potion as of the binding: every change of the bag binds the slots again.
  Ptr<BagCommonItem> potion;
};

}  // namespace kelm
