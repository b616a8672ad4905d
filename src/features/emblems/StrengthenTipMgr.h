// Advice on how to grow stronger.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class StrengthenTipMgr : public ISingleton<StrengthenTipMgr> {
 public:
  bool Showtip = false;  // The player has died, and has not looked at the advice yet.
};

}  // namespace kelm
