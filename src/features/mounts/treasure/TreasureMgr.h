// The treasure hunts.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TreasureMgr : public ISingleton<TreasureMgr> {
 public:
  void TreasureActiveInfoRequest();
};

}  // namespace kelm
