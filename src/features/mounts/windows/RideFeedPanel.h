// The feed panel of the mount page's level block: the experience of the level, the feed item chosen and the feeding,
// or at full experience the upgrade items and the upgrade. A small chooser lists the feed items.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "ui/framework/SBasePanel.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class Button;
class ItemContainer;
class MaterialItemUI;
class RideCostItemUI;
class RideItemData;
class Sprite;
class sp2dUILabel;

class RideFeedPanel : public SBasePanel {
 public:
  void InitView(const Ptr<RideItemData>& mount);
  void Hide() override;
  void BindData();
  void OnClickFeedBtn();
  void OnClickUpBtn();
  void OnClickCloseBtn();
  void OnClickItemBtn();
  void OnSelectCostItem(int index, const Ptr<BagItem>& item);
  void CostItemByClicked();

  Ref<sp2dUILabel> m_expTxt;
  Ref<Sprite> m_expSpr;
  Ref<Sprite> m_expBg;
  Ref<RideCostItemUI> m_item;
  Ref<MaterialItemUI> m_upItem;
  Ref<Button> m_feedBtn;
  Ref<Button> m_upLevelBtn;
  Ref<ItemContainer> m_costItemList;
  Ref<Node> m_itemChooser;
  Ref<Node> m_feedPanel;
  Ref<Node> m_upLevelPanel;

  Ptr<RideItemData> selectedRideInfo;
  int curExp = 0;  // within the level
  int maxExp = 0;  // what the level needs
  int upLevelItemID = 180106101;
  int needupLevelItemNum = 1;
  List<int> costItemIDList{180106001, 180106002, 180106003};

 private:
  void BindProgress();
  void BindCostItem();
  void ShowUpLevalPanel();
  void OnChosenTip(ItemOpType op, const Any& param);
  // The first stack of that item in the bag, else a display item of it with nothing held.
  static Ptr<BagItem> HeldOrShown(int itemId);
};

// The slot of the chosen feed item: a tap asks the panel, never opens the usual tip.
class RideCostItemUI : public BaseItemUi {
 public:
  void ShowTip() override;

  Ref<RideFeedPanel> rideFeedPanel;
};

// A feed item in the chooser; its tip chooses it.
class RideFeedCostItem : public BaseItemUi {
 public:
  void BindData(const Any& data) override;
  void ShowTip() override;

  Ref<RideFeedPanel> rideFeedPanel;

 private:
  void OnTip(ItemOpType op, const Any& param);
};

}  // namespace kelm
