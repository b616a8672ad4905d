// What the compass's window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CompassWinParam : public IWinParam {
 public:
  bool openCostItemList = false;  // the compass-item chooser opens at once
  int tabIndex = 0;               // 0 the record page, 1 the effect page
};

}  // namespace kelm
