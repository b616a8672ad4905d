// Stands on a place of the bag or the warehouse that has not been unlocked: a cell with nothing to show or sell.
#pragma once

#include "features/bag/BagItem.h"

namespace kelm {

class LockedBagItem : public BagItem {
 public:
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int OverLap() const override;
  int Quality() const override;
  bool isMarket() const override;
  bool isCanSell() const override;
  int isGift() const override;
  int giveCostType() const override;
  int giveCostNum() const override;
};

}  // namespace kelm
