/*
 * Passes Update on to PlayerAction while the scene allows logic, and hands out two task stores,
 * dynamic and m_getcan. Nothing here fills either store: the pbExec family returns null, and the
 * messages from the server are not read. Init, Reset and UnInit report success without touching
 * any state.
 */
#include "features/tasks/TaskMgr.h"

#include "features/tasks/TaskItemData.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

bool TaskMgr::Init() { return true; }
bool TaskMgr::Reset() { return true; }
bool TaskMgr::UnInit() { return true; }
// The player's action advances through this call, and skips a turn whenever CanSceneLogic(false)
// is false.
void TaskMgr::Update() {
  if (PlayerAction::CanSceneLogic(false)) PlayerAction::Update(false, false);
}
void TaskMgr::GetAllTask(bool) {}
Ptr<TaskItemData> TaskMgr::pbExec(const ProtoBuf::CMissionTrack&) { return nullptr; }
Ptr<TaskItemData> TaskMgr::pbExec(int, int, int, const List<ProtoBuf::CItemInfo>*, enumTaskStatus,
                                  const ProtoBuf::MissionAllAttrProto*, uint64_t, int, int) {
  return nullptr;
}
Ptr<TaskItemData> TaskMgr::pbExecCan(int) { return nullptr; }
Ptr<TaskItemData> TaskMgr::pbRem(int) { return nullptr; }
Ptr<TaskItemData> TaskMgr::_getold(int) { return nullptr; }
enumTaskStatus TaskMgr::GetTaskStatus(int) const { return enumTaskStatus::None; }
void TaskMgr::TaskSubmitCallBack(const ProtoBuf::GCSubmitMissionRsp&) {}
void TaskMgr::Clear() {}
void TaskMgr::ClearGetCanList() {}
void TaskMgr::ApplyList(const ProtoBuf::GCQueryMissionListRsp&) {}
void TaskMgr::execEffect(const Row<TaskDataConfig>&, enumTaskStatus) {}
void TaskMgr::removeAllEffect(const Row<TaskDataConfig>&) {}
// Both flags are ignored, so GetList(true, true) and GetList(false, false) read the same store.
// The caller gets a reference, not a copy.
const List<Ptr<TaskItemData>>& TaskMgr::GetList(bool, bool) { return dynamic.getList(); }
const List<Ptr<TaskItemData>>& TaskMgr::GetListCan() const { return m_getcan.GetData().list(); }
// Null for any id, even one whose task is in GetList, so callers must be ready for no task.
Ptr<TaskItemData> TaskMgr::GetTask(int, bool) const { return nullptr; }
Ptr<TaskItemData> TaskMgr::GetTaskCan(int) const { return nullptr; }
// Here the flag does pick the store: true gives m_getcan, false the one inside dynamic. The
// reference is writable, so a caller's changes land in the manager's own data.
DataDict<TaskItemData>& TaskMgr::GetDataDict(bool can) { return can ? m_getcan : dynamic.GetDataDict(); }
bool TaskMgr::HasTask(int) const { return false; }
bool TaskMgr::relationID(int) const { return false; }
bool TaskMgr::MoveUpdate() { return false; }
bool TaskMgr::canGetTask_104(bool) const { return false; }
void TaskMgr::LevelUp(uint32_t, uint32_t) {}
void TaskMgr::campChange() {}
void TaskMgr::guildChange() {}
void TaskMgr::LoadSceneFinished() {}
void TaskMgr::tryChange(int, int) {}
void TaskMgr::addMapCreat(const Ptr<TaskItemData>&) {}

}  // namespace kelm
