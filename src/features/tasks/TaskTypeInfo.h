// How the kinds and states of tasks are shown.
#pragma once

#include <string>

#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskTypeInfo {
 public:
  // The sprite above an NPC's head. Empty for none.
  static std::string GetTaskSign(enumTaskStatus status);
};

}  // namespace kelm
