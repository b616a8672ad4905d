// What the package window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class PackageType { All, Equip, Material, Other };

class UIPackageParam : public IWinParam {
 public:
  PackageType type = PackageType::All;  // For the caller.
  int EquipType = 0;                    // The tab of the details: 0 normal, 1 god, 2 fashion equipment.
};

}  // namespace kelm
