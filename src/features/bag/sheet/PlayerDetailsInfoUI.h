// The character window's page of worn equipment.
#pragma once

#include "features/mounts/fashion/FashionData.h"

namespace kelm {

class PlayerDetailsInfoUI {
 public:
  // Which worn equipment the character window works on.
  static inline FashionData::EquipmentType CurrentWorkEquipmentType = FashionData::EquipmentType::NEquip;
};

}  // namespace kelm
