// How the kinds and states of tasks are shown.
#pragma once

#include <string>

#include "base/Ptr.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskItemData;

class TaskTypeInfo {
 public:
  // The sprite above an NPC's head. Empty for none.
  static std::string GetTaskSign(enumTaskStatus status);
  // The words for a task's state, as the tracker shows them.
  static std::string getStatus(enumTaskStatus status, bool tracker, const Ptr<TaskItemData>& task);
};

}  // namespace kelm
