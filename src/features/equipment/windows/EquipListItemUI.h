// A row of the equipment list: the piece and whatever of its state the template has room for. Every part is optional.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class EquipItem;
class EquipRefineStarUI;
class ItemContainer;
class sp2dUILabel;

class EquipListItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ptr<EquipItem> equipItem;

 protected:
  void OnShown() override;

 private:
  void Rebind(const Any&);
  void ShowMarks(bool selected);

  Ref<BaseItemUi> baseItemUi;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> scoreObj;
  Ref<sp2dUILabel> refineLvObj;
  Ref<sp2dUILabel> strengthenLvObj;
  Ref<sp2dUILabel> wearLvObj;
  Ref<sp2dUILabel> equipstrengthen;
  Ref<ItemContainer> gemItemContainer;
  Ref<Node> runeSlotItemObj;
  Ref<EquipRefineStarUI> starUI;
  Ref<Node> cantRefineObj;
  Ref<Node> equipedObj;
  Ref<Node> selectObj;
  Ref<Node> unSelectedObj;
  Ref<Button> bgBtn;
};

}  // namespace kelm
