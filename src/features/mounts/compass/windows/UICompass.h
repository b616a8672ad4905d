// The compass window's record page: the travel marks, a small map of the selected one, the inlaid compass item and
// its uses, the buttons to travel and to record, and a chooser of compass items. Its cells are below.
#pragma once

#include "base/List.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class Button;
class CompassItemData;
class ItemContainer;
class OneMapParam;
class Sprite;
class sp2dUILabel;
enum class AlertReturnType;

class UICompass : public Component {
 public:
  static constexpr int kCompassItems[] = {180116041, 180116042, 180116043};

  void Init(bool openCostDlg);
  void BindCostItem();
  void ShowMap(int mapID);
  void OnClickCostItem();
  void OnCloseItemChooser();
  void Reshow();
  void CostItemByClicked();
  void OnClickTransport();
  void OnClickRelocate();
  void OnSelectItem(int index, const Any& slot);
  void OnSelectCostItem(int index, const Ptr<BagItem>& item);
  void OnCompassEvent(const Any& change);

  Ref<ItemContainer> container;
  Ref<BaseItemUi> item;
  Ref<Button> btnTrans;
  Ref<Button> btnRelocate;
  Ref<Node> itemChooser;
  Ref<ItemContainer> costItemList;
  Ref<Node> mapContentObj;
  Ref<Node> mapTopLeftObj;
  Ref<Node> mapBottomRightObj;
  bool costOpened = false;

 private:
  void OnShown() override;
  void OnItemTip(ItemOpType op, const Any& param);
  void ShowSlots();

  Ptr<OneMapParam> param;
};

// A mark of the compass.
class UICompassItem : public BaseItem {
 public:
  static constexpr int unlockItemID = 180116060;

  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;
  // Selecting as the list is shown does not act on the mark: only a tap does.
  void FirstSelectItem() override { SetSelected(); }
  void UnlockCallback(AlertReturnType answer);

  Ref<Node> Select;
  Ref<Node> Locked;
  Ref<Node> Unlocked;
  Ref<Node> UnRecord;
  Ref<Node> Record;
  Ref<sp2dUILabel> MapName;
  Ref<sp2dUILabel> Coordinate;
  Ref<Sprite> Bkg;
  Ptr<CompassItemData> cdata;
};

// A compass item in the chooser; its tip inlays it.
class UICompassCostItem : public BaseItemUi {
 public:
  void BindData(const Any& data) override;
  void ShowTip() override;

  Ref<sp2dUILabel> desc;

 private:
  void OnTip(ItemOpType op, const Any& param);
};

}  // namespace kelm
