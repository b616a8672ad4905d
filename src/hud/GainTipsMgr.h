// Shows what the player gains.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GainTipsMgr : public ISingleton<GainTipsMgr> {
 public:
  void Init();
};

}  // namespace kelm
