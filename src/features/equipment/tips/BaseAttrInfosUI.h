// The base attributes of an equipment tip, with what strengthening adds to each.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"
#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class BaseAttrInfosUI : public EquipBaseInfos {
 public:
  void ShowData();
  static List<Ptr<AttriData>> SortAttrArray(const List<Ptr<AttriData>>& rows);
  // The same order for the server's attribute pairs.
  static List<ProtoBuf::Attr> GetSortArray(const List<ProtoBuf::Attr>& attrs);

  List<ProtoBuf::Attr> attrs;
  List<Ptr<AttriData>> attrDatas;
  Ptr<EquipItem> m_Item;

 private:
  Ref<ItemContainer> m_Container;
};

class BaseAttrInfo : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  void OnStarted() override;

  Ref<EquipTipsUI> tipsUI;
  Ptr<EquipItem> compareEquipItem;
  Ref<sp2dUILabel> m_AttrName;
  Ref<sp2dUILabel> m_CompareValue;
  Ref<sp2dUILabel> m_Value;
  Ref<sp2dUILabel> m_RefineValue;
  Ref<Sprite> m_CompareResult;
};

}  // namespace kelm
