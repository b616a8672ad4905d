// The warehouse window: the warehouse's grid beside the bag list, between which items move through their tips.
#pragma once

#include "features/bag/ItemOpType.h"
#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BagShowParam;
class Button;
class ListItemContainer;
class sp2dUILabel;

class WarehouseUI : public IWin {
 public:
  // Length that the bag list takes on inside this window, passed in the param.
  static constexpr float bagView = 430;
  // The wait between two sort requests, during which the button is grey.
  static constexpr float maxcdTime = 3;

  WarehouseUI();

  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;

  void OnClickExpand();
  void OnClickSort();
  // True from a sort request until CDComplete runs.
  bool SortCoolsDown() const { return cdTime > 0; }

 private:
  void Register() override;
  void UnRegister() override;

  void ShowBag();
  void UpdateWarehouse(const Any& change);
  void UpdateTip();
  void OnSelectItem(int index, const Any& data);
  // Serves the warehouse's cells; the bag's tips are built by the bag window and join at
  // TipCallback.
  Any WarehouseTipCallback(const Any& item, const Any& index);
  void TipCallback(ItemOpType type, const Ptr<BagItem>& item);
  void OnWarehouseTip(ItemOpType type, const Any& item);
  void OnCountChosen(int count);
  void SendOpRequest(ItemOpType type, const Ptr<BagItem>& item, int count);
  void OnExpandAnswer(AlertReturnType answer);
  void CDComplete();

  Ref<Node> bagAnchor;
  Ref<ListItemContainer> container;
  Ref<sp2dUILabel> roomsizeTip;
  Ref<Button> btnSort;

  // Either 0 or maxcdTime, with no values between.
  float cdTime = 0;
  // The move that waits for the number choice.
  ItemOpType m_moveType = ItemOpType::Op_Out;
  // Set for stacks of two or more, and kept until the next such move replaces it.
  Ptr<BagItem> m_moveItem;
  // One object for the window's life, filled by ShowBag and passed again by ReShow.
  const Ptr<BagShowParam> param;
};

}  // namespace kelm
