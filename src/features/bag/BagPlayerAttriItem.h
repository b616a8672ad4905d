// Stands for a currency or the experience in a list of items, so that a cell shows the amount like an item.
#pragma once

#include "features/bag/BagItem.h"

namespace kelm {

class BagPlayerAttriItem : public BagItem {
 public:
  // The label kind of such an amount.
  static constexpr int kType = 100;

  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int OverLap() const override;
  int Quality() const override;
  int giveCostType() const override;
};

}  // namespace kelm
