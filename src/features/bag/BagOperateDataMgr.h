// What the player does with items.
#pragma once

#include <map>
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "features/mounts/fashion/FashionData.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
class EquipItem;
class PlayerProperty;

class BagOperateDataMgr : public ISingleton<BagOperateDataMgr> {
 public:
  void EnterAreaAddTips();
  // The price of one, and whether selling it asks first, as rare equipment or a rare item.
  int GetItemSellPrice(const Ptr<BagItem>& item, bool& rareEquip, bool& rareItem) const;
  // Whether the main player wears a piece at the position, and which. Rings and bracers are looked for in both of
  // their slots. Without a kind, on the worn equipment that the character window works on.
  bool IsPartEquip(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property) const;
  bool IsPartEquip(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property,
                   FashionData::EquipmentType type) const;
  // The item id that the main player wears at each position.
  std::map<ProtoBuf::EEquipPos, int> GetCurEquipSuitInfo() const;
};

}  // namespace kelm
