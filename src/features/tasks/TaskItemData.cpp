#include "features/tasks/TaskItemData.h"

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Taskdynamic.h"
#include "features/tasks/MainTrackerData.h"
#include "features/tasks/TaskDynamicByType.h"

namespace kelm {

TaskItemData::TaskItemData() : mainTracker(New<MainTrackerData>()) {}

void TaskItemData::status(enumTaskStatus value) { _status = value; }
int TaskItemData::taskType() const {
  if (dynamic) return dynamic->taskType;
  return config ? config->type : 0;
}
int TaskItemData::fly() const { return dynamic ? dynamic->fly : 0; }
int TaskItemData::subnpcId() const { return config ? config->subnpc : 0; }
bool TaskItemData::campchangeRemove() const { return false; }
bool TaskItemData::CanNot() const { return false; }
std::string TaskItemData::GetTaskName() const { return config ? config->name : std::string(); }
std::string TaskItemData::ToString() const { return {}; }
void TaskItemData::_updateReceCond() {}
void TaskItemData::SetConfig(const Row<TaskDataConfig>& row) { config = row; }
void TaskItemData::execCondCount(int) {}
void TaskItemData::SetConds(const List<ProtoBuf::CItemInfo>*) {}
void TaskItemData::SetCondsDef() {}
void TaskItemData::trackerSet(TaskComplex&, const std::string*) {}
void TaskItemData::trackerSet(std::string&, TaskComplex&) {}
void TaskItemData::execCondTracker() {}
void TaskItemData::UpdateMainTracker() {}
void TaskItemData::UpdateCondTracker() {}
void TaskItemData::execMaintracker() {}
void TaskItemData::LevelUp() {}
void TaskItemData::onChange(bool, bool) {}
void TaskItemData::onGet(bool) {}
void TaskItemData::onComplete(bool) {}
void TaskItemData::onFailed(bool, bool) {}
void TaskItemData::onSubmit() {}
void TaskItemData::onGiveUp() {}
bool TaskItemData::relationID(int) const { return false; }
bool TaskItemData::MoveUpdate() { return false; }
void TaskItemData::checkMapCreat() {}
std::string TaskItemData::__s(const std::string& text) { return text; }
void TaskItemData::DoTrackerQueue(const Ptr<MainTrackerData>&) {}

}  // namespace kelm
