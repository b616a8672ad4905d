/*
 * Answers questions about the signs over NPCs as if there were nothing to show: status None, icon
 * 0 and no task.
 */
#include "features/tasks/TaskNPCsign.h"

#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"

namespace kelm {

// Empty braces make the bool false, so no NPC id counts as visible.
bool TaskNPCsign::visiNPC(int) const { return {}; }

// The task manager's part of the head signs.
enumTaskStatus TaskMgr::GetStatusWithNPC(int, bool) const { return enumTaskStatus::None; }
enumTaskStatus TaskMgr::_GetStatusWithNPC(int, bool) const { return enumTaskStatus::None; }
void TaskMgr::onTaskSign() {}
int TaskMgr::getIconSign(int) { return 0; }
Ptr<TaskItemData> TaskMgr::getNPCTask(int, bool) const { return nullptr; }

}  // namespace kelm
