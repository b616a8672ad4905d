// What the quick-buy tip is opened with: the offer to propose, and the name that its sentence gives.
#pragma once

#include <string>

#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MallInfoItem;

class QuickToBuyTipParam : public IWinParam {
 public:
  // Without it the tip stays closed.
  Ptr<MallInfoItem> item;
  // Empty: the offer's own name.
  std::string itemName;
};

}  // namespace kelm
