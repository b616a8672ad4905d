// A task that the player has, or can take.
#pragma once

#include "base/Object.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskItemData : public Object {
 public:
  int type() const;
  void DoTracker(int index);
  uint64_t dynamicId = 0;
  enumTaskStatus status = enumTaskStatus::None;

  // Offers the change to the active conditions.
  void TryChange(int id);
};

}  // namespace kelm
