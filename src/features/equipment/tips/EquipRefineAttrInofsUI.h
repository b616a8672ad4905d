// What refining adds to the attributes of an equipment tip.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class EquipRefineAttrInofsUI : public EquipBaseInfos {
 public:
  void ShowData();

  List<Ptr<AttriData>> attriDatas;
  Ptr<EquipItem> m_Item;

 private:
  Ref<ItemContainer> m_Container;
  Ref<Sprite> line;
};

// A refined attribute: its increase, and the share that the slot's level adds.
class RefineAttrInfoUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_AttrName;
  Ref<sp2dUILabel> m_Value;
  Ref<sp2dUILabel> m_RefineValue;
};

// A refined attribute as a percentage now, and what the next level makes of it.
class RefineAttriDataItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> attriNameObj;
  Ref<sp2dUILabel> valueObj;
};

}  // namespace kelm
