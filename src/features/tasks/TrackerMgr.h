// What the task tracker lists.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TrackerMgr : public ISingleton<TrackerMgr> {
 public:
  void RequestAllOperate();
  // Moves a tracker to its last stage.
  void SetLastTracker(int trackerId);
  void LoadSceneFinished();
  void LevelUp();
};

}  // namespace kelm
