// Holds the player's tasks.
#pragma once

#include <cstdint>
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class TaskItemData;

class TaskMgr : public ISingleton<TaskMgr> {
 public:
  Ptr<TaskItemData> GetTask(uint64_t id, bool includeReceivable = false) const;
};

}  // namespace kelm
