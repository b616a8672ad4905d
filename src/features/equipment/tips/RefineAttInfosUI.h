// The extra attributes of an equipment tip, coloured by how many the piece has.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"
#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class RefineAttInfosUI : public EquipBaseInfos {
 public:
  void ShowData();

  List<ProtoBuf::Attr> m_Attrs;
  List<Ptr<AttriData>> attriDatas;
  Ptr<EquipItem> m_Item;

 private:
  Ref<ItemContainer> m_Container;
  Ref<Sprite> line;
};

class RefineAttrInfo : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_AttrName;
  Ref<sp2dUILabel> m_AttrValue;
  Ref<sp2dUILabel> m_AddValue;
  Ref<EquipTipsUI> m_TipUI;
};

}  // namespace kelm
