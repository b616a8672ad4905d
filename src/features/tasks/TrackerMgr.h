// What the task tracker lists.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TrackerMgr : public ISingleton<TrackerMgr> {
 public:
  void RequestAllOperate();
};

}  // namespace kelm
