// The gems of an equipment tip: a row and an icon per hole, and the bonus of a full set.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipDiamondAddInfo;
class EquipItem;
class EquipSlotData;
class HolyInfosUI;
class Sprite;
class UITable;
class sp2dUILabel;

struct ItemItemConfig;

class DiamondInfo : public BaseItem {
 public:
  using BaseItem::BindData;
  // Takes an EquipSlotData; an empty hole hides the row.
  void BindData(const Any& data) override;

  kelm::Row<ItemItemConfig> config;
  bool flag = false;  // The hole holds a gem.
  Ptr<EquipSlotData> slotData;

 private:
  Ref<sp2dUILabel> m_DiamondName;
  Ref<sp2dUILabel> m_AttrValue;
};

class EquipDetailsDiamondInfo : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& item);
  void BindSlotData();

  Ptr<EquipItem> equipItem;
  Ref<Node> diamond;  // The holes, which take the player to the inlay page.

 private:
  List<Ref<Sprite>> diamondSprite;
  List<Ref<DiamondInfo>> diamondUI;
  Ref<HolyInfosUI> holy;
  Ref<UITable> table;
  Ref<EquipDiamondAddInfo> addInfo;
};

// What a gem gives in a piece of some wear level. A gem of a higher grade than the piece gives only a share.
struct GemValue {
  int attribute = 0;  // As the attribute table numbers it.
  int value = 0;
  int lost = 0;  // The percentage that the reduction takes, or 0.
};
GemValue ReadGem(const ItemItemConfig& gem, int wearLevel);
// The note after a reduced value.
std::string ReductionText(int lost);

}  // namespace kelm
