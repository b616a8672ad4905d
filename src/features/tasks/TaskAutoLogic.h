// Carries out the tracked task without the player's help.
#pragma once

#include <cstdint>
#include "base/Delegate.h"
#include "base/Ptr.h"
#include "features/tasks/enumTaskStatus.h"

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
  // The activation check of the task manager's tick; true when it started the task's next step.
  bool updateActiveCall();
  // A record of the task arrived.
  void tryExec(const Ptr<TaskItemData>& task, enumTaskStatus oldStatus, enumTaskStatus nowStatus);
  // The completed task was handed in: keep following what comes after it.
  void onRemoveComplete(const Ptr<TaskItemData>& task);

  bool autoActive = false;
  bool pause = false;
  Delegate<void()> autoActiveCall;
};

}  // namespace kelm
