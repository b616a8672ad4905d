// The cell of the bag grid: an item slot that also shows a locked grid, the new mark, the cooldown and, while the grid
// sells, whether the item is marked for sale.
#pragma once

#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class BindPlayerBagData;
class sp2dFilledSprite;

class PlayerBagItemData : public BaseItemUi {
 public:
  using BaseItemUi::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ShowTip() override;
  // The sell mark's handler.
  void ItemClick();
  void ShowMask();

  Ref<Node> m_CheckIcon;

 private:
  void OnStarted() override;
  void OnShown() override;
  void Update() override;
  void OnTipClosed(const Any& item);
  void ShowSale(const Ptr<BagItem>& item);

  Ref<sp2dFilledSprite> maskIcon;
  Ref<Node> selClick;
  Ref<Node> selIcon;
  Ref<Node> newFlag;
  Ref<Node> cellLockedIcon;
  Ref<BindPlayerBagData> parent;
  bool sel = false;
};

}  // namespace kelm
