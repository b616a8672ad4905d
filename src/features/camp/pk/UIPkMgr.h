// Player killing.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UIPkMgr : public ISingleton<UIPkMgr> {
 public:
  void UpdateAllPlayerPk();
  void OnKillValueChanged(uint32_t oldValue, uint32_t newValue);
};

}  // namespace kelm
