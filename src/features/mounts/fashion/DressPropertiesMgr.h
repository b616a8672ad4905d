// The bonuses of dress sets.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class DressPropertiesMgr : public ISingleton<DressPropertiesMgr> {
 public:
  void IniteData();
  // Recomputes the worn dress information after a change of equipment.
  void CheckDressProperties();
};

}  // namespace kelm
