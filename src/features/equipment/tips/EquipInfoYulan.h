// The ranges that a piece's attributes may take, by kind, opened beside its tip.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipDiamondAddInfo;
class EquipItem;
class ItemContainer;
class SlicedSprite;
class UITable;
class sp2dUILabel;

struct EquipYulanItemData : Object {
  std::string itemName;
  std::string itemValue;
  bool isUseQuality = false;
  int quality = 0;
};

class EquipInfoYulan : public Component {
 public:
  void BindData(const Ptr<EquipItem>& item);
  static List<Ptr<AttriData>> SortAttrArray(const List<Ptr<AttriData>>& rows);
  // Fits the background to the laid-out tables.
  void RefreshBg();

  // The ranges of each kind, as the lists show them.
  static List<Ptr<EquipYulanItemData>> BaseRanges(const Ptr<EquipItem>& item);
  static List<Ptr<EquipYulanItemData>> ExtraRanges(const Ptr<EquipItem>& item);
  static List<Ptr<EquipYulanItemData>> MakerRanges(const Ptr<EquipItem>& item);

 private:
  void OnHidden() override;

  Ref<ItemContainer> baseAttrContainer;
  Ref<ItemContainer> addAttrContainer;
  Ref<ItemContainer> specialContainer;
  Ref<Node> addTrans;
  Ref<Node> specialTrans;
  Ref<Node> diamondTras;
  Ref<EquipDiamondAddInfo> currentInfo;
  Ref<EquipDiamondAddInfo> nextInfo;
  Ref<UITable> specialTable;
  Ref<UITable> uitable;
  Ref<UITable> diamondTable;
  Ref<SlicedSprite> bg;
};

class EquipYulanItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> attrName;
  Ref<sp2dUILabel> attrValue;
};

}  // namespace kelm
