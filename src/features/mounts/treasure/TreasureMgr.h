// The treasure hunts.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TreasureMgr : public ISingleton<TreasureMgr> {
 public:
  void TreasureActiveInfoRequest();
  // True if it has offered the main button.
  bool UpdateTreasure();
};

}  // namespace kelm
