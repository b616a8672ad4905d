// A task that the player has, or can take.
#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskComplex;

class TaskItemData : public Object {
 public:
  int type() const;
  void DoTracker(int index);
  uint64_t dynamicId = 0;
  enumTaskStatus status = enumTaskStatus::None;
  List<Ptr<TaskComplex>> needConds;  // the conditions, with their progress

  // Offers the change to the active conditions.
  void TryChange(int id);
};

}  // namespace kelm
