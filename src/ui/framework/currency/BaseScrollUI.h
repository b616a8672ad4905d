// Rolls the number of the label on its node, or else the coin of the CurrencyItemUI there.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/currency/NumberScroll.h"

namespace kelm {

class BaseScrollUI : public Component {
 public:
  virtual void SetScrollData(int num, int basenum = 0);
  // Shows one value of the roll.
  virtual void TargetUpdate(int targetcount, bool isend);

  float time = 2;

 protected:
  NumberScroll mNumberScroll;
};

}  // namespace kelm
