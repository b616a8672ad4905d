// The bonus of a piece whose four holes all hold gems: what the set gives now, or at the next level.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EquipItem;
class ItemContainer;
class sp2dUILabel;

class EquipDiamondAddInfo : public Component {
 public:
  void BindData(const Ptr<EquipItem>& item, bool current);

 private:
  Ref<sp2dUILabel> title;
  Ref<ItemContainer> container;
};

class EquipDiamondAddInfoItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> infoName;
  Ref<sp2dUILabel> infoValue;
};

}  // namespace kelm
