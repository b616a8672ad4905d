// Carries out the tracked task without the player's help.
#pragma once

#include <cstdint>
#include "base/Delegate.h"
#include "base/Ptr.h"

namespace kelm {

class TaskItemData;

class TaskAutoLogic {
 public:
  void reset();
  void _setTask(const Ptr<TaskItemData>& task, bool autoDo);
  uint64_t nowId() const;
  Ptr<TaskItemData> nowTaskCheck();
  bool execByAction(bool byUpdate);
  void setAutoActiveCall(Delegate<void()> call, bool now);
  void updateActiveTime(float seconds);

  bool autoActive = false;
  bool pause = false;
  Delegate<void()> autoActiveCall;
};

}  // namespace kelm
