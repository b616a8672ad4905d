// Starts and stops the automatic fight, and keeps its settings and its log.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class AutoFightSetMgr : public ISingleton<AutoFightSetMgr> {
 public:
  int fightArea() const;
  void StartTimer(bool start);
};

}  // namespace kelm
