// A chooser that a page opens over itself with candidate pieces; choosing one closes it and reports the piece. And
// its cell, whose tip offers to choose the piece.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "features/bag/ItemOpType.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class BagItem;
class Button;
class EquipItem;
class EquipRefineStarUI;
class ItemContainer;
class sp2dUILabel;

class EquipSelUI : public Component {
 public:
  void Show(const List<Ptr<BagItem>>& equipList, Delegate<void(const Ptr<BagItem>&)> selRetn);
  Any SelItemRetn(const Any& obj, const Any& subobj);
  void Hide();

 protected:
  void OnCreated() override;

 private:
  Ref<ItemContainer> itemContainer;
  Ref<Button> closeBtn;
  Ref<Node> noContentObj;
  Delegate<void(const Ptr<BagItem>&)> mSelRetn;
};

class EquipSelItemUI : public BaseItemUi {
 public:
  using BaseItemUi::BindData;
  void BindData(const Any& data, int index) override;
  void ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& param) override;
  void EquipTipsRetn(ItemOpType retnType, const Any& param);

  Ptr<EquipItem> equipItem;

 private:
  Ref<sp2dUILabel> scoreObj;
  Ref<sp2dUILabel> comatObj;
  Ref<sp2dUILabel> refineLvObj;
  Ref<sp2dUILabel> strengthenLvObj;
  Ref<ItemContainer> gemItemContainer;
  Ref<Node> runeSlotItemObj;
  Ref<EquipRefineStarUI> starUI;
  Ref<Node> selectObj;
  Ref<Node> unSelectedObj;
};

}  // namespace kelm
