// The attributes that a maker added to a piece, in an equipment tip.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class sp2dUILabel;

class EquipForingAttr : public Component {
 public:
  void BindData(const Ptr<EquipItem>& item);
  static List<Ptr<AttriData>> SortAttrArray(const List<Ptr<AttriData>>& rows);

 private:
  Ref<ItemContainer> container;
};

class EquipForingAttrItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> attrName;
  Ref<sp2dUILabel> attrNum;
};

// An attribute in hundredths, as the tips write it, to seven significant digits: "2.5", "3", "0.25".
std::string Hundredths(int value);
// Whether the attribute table writes that attribute as a percentage.
bool IsPercent(int attribute);

}  // namespace kelm
