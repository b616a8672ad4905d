// An item of the item table.
#pragma once

#include "config/Row.h"
#include "features/bag/BagItem.h"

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
};

}  // namespace kelm
