// Stands on a place of the bag that has not been unlocked.
#pragma once

#include "features/bag/BagItem.h"

namespace kelm {

class LockedBagItem : public BagItem {
 public:
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int Quality() const override;
};

}  // namespace kelm
