// The suit of an equipment tip's piece: its members, lit where the main player wears them, and the bonuses that the
// number worn reaches.
#pragma once

#include <map>
#include "features/equipment/tips/EquipBaseInfos.h"
#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class UITable;
class sp2dUILabel;

class SuitInfosUI : public EquipBaseInfos {
 public:
  void ShowData();

  // The main player's worn pieces not yet matched to a member.
  std::map<ProtoBuf::EEquipPos, int> items;

 private:
  Ref<sp2dUILabel> m_SuitName;
  Ref<ItemContainer> m_AttrContainer;
  Ref<ItemContainer> m_Container;
};

class EquipSuitInfo : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& item);

  Ptr<EquipItem> equipItem;

 private:
  Ref<SuitInfosUI> suitInfo;
  Ref<UITable> suitTable;
};

// Two names of a suit's members, joined by "|".
class SuitNamesUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_Suit0Name;
  Ref<sp2dUILabel> m_Suit1Name;
};

class SuitAttrUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> attr;
};

}  // namespace kelm
