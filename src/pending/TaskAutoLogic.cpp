/*
 * Keeps no automatic task: the current id is 0, the current task is null and execution by action
 * is refused.
 */
#include "features/tasks/TaskAutoLogic.h"

namespace kelm {

void TaskAutoLogic::reset() {}
void TaskAutoLogic::_setTask(const Ptr<TaskItemData>&, bool) {}
uint64_t TaskAutoLogic::nowId() const { return 0; }
Ptr<TaskItemData> TaskAutoLogic::nowTaskCheck() { return nullptr; }
bool TaskAutoLogic::execByAction(bool) { return false; }
// The delegate is neither stored nor run, so updateActiveTime has no call to count down to.
void TaskAutoLogic::setAutoActiveCall(Delegate<void()>, bool) {}
void TaskAutoLogic::updateActiveTime(float) {}
bool TaskAutoLogic::updateActiveCall() { return false; }
void TaskAutoLogic::tryExec(const Ptr<TaskItemData>&, enumTaskStatus, enumTaskStatus) {}
void TaskAutoLogic::onRemoveComplete(const Ptr<TaskItemData>&) {}

}  // namespace kelm
