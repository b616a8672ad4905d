// Drives the automatic route and the automatic quest.
#pragma once

#include "base/Ptr.h"

namespace kelm {

class TaskItemData;

class PlayerAction {
 public:
  static void SetAutoTask(const Ptr<TaskItemData>& task, bool start);
  // Ends whatever the main player does by itself.
  static void Reset(bool stopMove);
};

}  // namespace kelm
