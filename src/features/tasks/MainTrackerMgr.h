// The entries of the main screen's tracker.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class MainTrackerMgr : public ISingleton<MainTrackerMgr> {
 public:
  uint64_t selectId = 0;

  void clearSelectData(bool stopTask);
};

}  // namespace kelm
