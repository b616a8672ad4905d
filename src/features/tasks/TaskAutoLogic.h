// The task side of what the main player does by himself: which task the automatic run works on, whether a server
// update of a task moves the run on to it, and, while the player stands idle, the next step of the tracked task. It
// also holds the automatic activation: one delayed callback (a button that a window waits for), or without one the
// tracked task's next step, fired once the waiting time has passed. PlayerAction holds the one object.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskItemData;

class TaskAutoLogic {
 public:
  // From the task manager's frame; true if something was activated.
  bool updateActiveCall();
  // A record of the task has been stored, with the status it had and has.
  void tryExec(const Ptr<TaskItemData>& task, enumTaskStatus oldStatus, enumTaskStatus nowStatus);
  // The handed-in task, so that its successor is recognised.
  void onRemoveComplete(const Ptr<TaskItemData>& task);
  void _setTask(const Ptr<TaskItemData>& task, bool autoDo);
  // Runs the auto task's next step when `g`; true while the task exists.
  bool execByAction(bool g);
  // The auto task while it still exists.
  Ptr<TaskItemData> nowTaskCheck() const;
  void reset();
  void clear();
  // The callback of the next activation; none while automatic activation is off.
  void setAutoActiveCall(Delegate<void()> tc, bool pause);
  // The next activation in t seconds, autoTime at least; releases the hold.
  void updateActiveTime(float t);
  void tryExecPlane();

  int nowId() const;
  // 1 the same task, 2 `a` follows `b`, 3 both of one task type; 0 otherwise, and always for tasks of the quest file
  // that are not one another's successors.
  static int relation(const TaskItemData& a, const TaskItemData& b);

  bool autoActive = true;
  float autoTime = 1;  // seconds
  Delegate<void()> _autoActiveCall;
  bool pause = false;

 private:
  void _exec(const Ptr<TaskItemData>& task);

  double _ptime = 0;  // real seconds
  Ptr<TaskItemData> nowTask;
};

}  // namespace kelm
