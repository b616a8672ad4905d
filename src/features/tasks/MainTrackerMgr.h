// The entries of the main screen's tracker.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class MainTrackerMgr : public ISingleton<MainTrackerMgr> {
 public:
  void clearSelectData(bool stopTask);
};

}  // namespace kelm
