// An item of the item table.
#pragma once

#include <optional>
#include "base/List.h"
#include "config/Row.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

struct ItemItemConfig;

class BagCommonItem : public BagItem {
 public:
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int Quality() const override;
  // 0 while it is not cooling down.
  float CDProgress() const;
  Row<ItemItemConfig> itemConfig() const;
  int useLevel() const;
  bool isCanSell() const override;
  bool isMarket() const override;
  // What this composes into, or 0.
  int NextLevelItemId() const;
  bool actived() const { return Actived; }
  // A star soul's uses that are left.
  int leftTimes() const;
  int Fund() const { return fund; }

  int areaid = 0;  // Where an area's item may be used.
  bool Actived = false;
  int fund = 0;
  int remainHPMP_value = 0;  // What a potion has left to restore.
  // The places that a star soul has marked; none if it is no star soul.
  std::optional<List<ProtoBuf::ItemMarkPos>> mark_list;
};

}  // namespace kelm
