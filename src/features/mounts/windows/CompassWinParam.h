// What the compass's window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CompassWinParam : public IWinParam {
 public:
  int tabIndex = 0;
};

}  // namespace kelm
