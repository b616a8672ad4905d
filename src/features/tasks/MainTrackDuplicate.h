// The tracker's entry for the pursuit of the current dungeon.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class MainTrackerData;

class MainTrackDuplicate : public ISingleton<MainTrackDuplicate> {
 public:
  // The frame's step, when the tracker has no update of its own pending.
  void Update();

  Ptr<MainTrackerData> mainTracker;
  int id = 0;                // not 0 while the dungeon has such a task
  bool isAutoFight = false;  // the entry fights by itself once selected
};

}  // namespace kelm
