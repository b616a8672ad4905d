#include "features/tasks/TaskMgr.h"

#include "world/scene/routing/PlayerAction.h"

namespace kelm {

void TaskMgr::Update() {
  if (PlayerAction::CanSceneLogic(false)) PlayerAction::Update(false, false);
}

Ptr<TaskItemData> TaskMgr::GetTask(uint64_t, bool) const { return nullptr; }
void TaskMgr::GetAllTask(bool) {}
enumTaskStatus TaskMgr::GetStatusWithNPC(int, bool) const { return {}; }
void TaskMgr::LevelUp(uint32_t, uint32_t) {}
void TaskMgr::campChange() {}
bool TaskMgr::MoveUpdate() { return false; }
bool TaskMgr::relationID(int) const { return false; }

}  // namespace kelm
