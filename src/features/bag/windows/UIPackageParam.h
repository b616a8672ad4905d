// What the bag window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class UIPackageParam : public IWinParam {
 public:
  int type = 0;       // A PackageType; 0 is everything. For the caller.
  int EquipType = 0;  // The tab of the details: 0 normal, 1 god, 2 fashion equipment.
};

}  // namespace kelm
