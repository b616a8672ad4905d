// The bounty board: tasks on offer at the bounty NPCs, one per slot with a quality.
#pragma once

#include "features/tasks/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_102_Bounty : public TaskDynamicByType {
 public:
  bool ReadMultiSign(int index, int taskState);
  int ReadReceiveLev(int index, int taskState);

  int refreshTime = 0;  // seconds until the board renews itself
};

}  // namespace kelm
