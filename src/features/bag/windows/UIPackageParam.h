// What the bag window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class UIPackageParam : public IWinParam {
 public:
  int type = 0;  // A PackageType; 0 is everything.
};

}  // namespace kelm
