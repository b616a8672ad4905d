// The cell of the bag grid: an item slot that also shows a locked grid, the new mark, the cooldown and, while the grid
// sells, whether the item is marked for sale.
#pragma once

#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class BindPlayerBagData;
class EquipItem;
class Sprite;
class UIEffect;
class sp2dFilledSprite;
class sp2dUILabel;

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
  void ShowNew(BagItem& item);
  // The red mask, the profession and the level limit of what the main player cannot use, and the arrow of a better
  // or a worse piece than the one worn.
  void ShowUsability(const BagItem& item);
  void ShowCompare(const EquipItem& item, int position);

  Ref<sp2dFilledSprite> maskIcon;
  Ref<Node> selClick;
  Ref<Node> selIcon;
  Ref<Node> newFlag;
  Ref<Node> cellLockedIcon;
  Ref<Sprite> m_CompareIcon;
  Ref<Sprite> vocation;
  Ref<sp2dUILabel> levelLimitNum;
  Ref<Node> levelLimitObj;
  Ref<Node> effectTrans;
  Ref<UIEffect> effect;
  Any m_CurData;
  static constexpr char moreThanIcon[] = "common_lvjt";
  static constexpr char lessThanIcon[] = "common_lvjt2";
  Ref<BindPlayerBagData> parent;
  bool sel = false;
};

}  // namespace kelm
