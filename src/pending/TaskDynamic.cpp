/*
 * Keeps a register of task categories and answers queries about dynamic tasks. DeclareCategory
 * appends a key and its maker to the list in DeclaredCategories, while TaskDynamic::getDynamicType
 * returns null for every type. Lookups of tasks give null or 0, but the init methods for configs
 * return new default rows, so their callers receive an object. Setters on TaskDynamic store
 * nothing; the one field written here is current, which TaskDynamicByType::reset puts back to 0.
 */
#include "features/tasks/TaskDynamic.h"

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Taskcontent.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "features/tasks/TaskItemData.h"

namespace kelm {

List<TaskDynamicByType::Declared>& TaskDynamicByType::DeclaredCategories() {
  // A local static is built on first use, so categories can be declared during static
  // initialisation, whatever order the source files are initialised in.
  static List<Declared> declared;
  return declared;
}
// The constant true lets a static variable's initialiser make the call. Keys are not checked, so
// declaring key 3 twice adds two entries.
bool TaskDynamicByType::DeclareCategory(int key, MakeCategory make) {
  DeclaredCategories().Add({key, make});
  return true;
}
bool TaskDynamicByType::CanDoTracker() { return true; }
void TaskDynamicByType::SortRewards(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::DataFresh(int) {}
List<Ptr<TaskComplex>> TaskDynamicByType::CalculateRewardsBeforeGet(int, int, int, int) { return {}; }
void TaskDynamicByType::LevelUp() {}
void TaskDynamicByType::initData() {}
void TaskDynamicByType::onGet(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::onSubmit(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::onGiveUp(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::onFailed(const Ptr<TaskItemData>&) {}
void TaskDynamicByType::reset() { current = 0; }
void TaskDynamicByType::pbPool(const List<ProtoBuf::CMissionTrack>&) {}
int TaskDynamicByType::getSubNPC(const TaskItemData&) { return 0; }
// Accepts here, while TaskDynamic::selectNPC refuses every type.
bool TaskDynamicByType::selectNPC() { return true; }
std::string TaskDynamicByType::progress() { return {}; }
bool TaskDynamicByType::canShowButton(int) { return false; }
void TaskDynamicByType::baseInit() {}
bool TaskDynamicByType::CanGetTask(int) const { return false; }
bool TaskDynamicByType::canGiveUp() const { return false; }
void TaskDynamicByType::GetReward(List<Ptr<TaskComplex>>&, int, const std::string&, const std::string&, int, int, int,
                                  int) {}
void TaskDynamicByType::updateUI(int) {}
void TaskDynamicByType::requestFirst(int) {}

TaskDynamic::TaskDynamic() = default;
// Defaulted here, where the included headers make the task types complete for destruction.
TaskDynamic::~TaskDynamic() = default;
void TaskDynamic::init() {}
void TaskDynamic::clear() {}
void TaskDynamic::DataFresh(int) {}
void TaskDynamic::LevelUp() {}
Ptr<TaskDynamicByType> TaskDynamic::getDynamicType(enumTaskDynamic) const { return nullptr; }
bool TaskDynamic::selectNPC(enumTaskDynamic) { return false; }
bool TaskDynamic::CanGetTask(enumTaskDynamic) const { return false; }
bool TaskDynamic::CanGetTask(const TaskDynamicByType&) const { return false; }
int TaskDynamic::GetTaskCount(int) const { return 0; }
int TaskDynamic::GetTaskCount(int, int) const { return 0; }
Ptr<TaskItemData> TaskDynamic::GetTaskByType(int, int) const { return nullptr; }
void TaskDynamic::setCurrent(int, const ProtoBuf::DyMissionCntProto&) {}
void TaskDynamic::setCurrent(enumTaskDynamic, int) {}
void TaskDynamic::_add(const Ptr<TaskItemData>&, bool) {}
Ptr<TaskItemData> TaskDynamic::_removeTask(int) { return nullptr; }
Ptr<TaskItemData> TaskDynamic::Get(int) const { return nullptr; }
// Gives a reference, not a copy, so callers must not hold it longer than this object lives.
const List<Ptr<TaskItemData>>& TaskDynamic::getList() const { return m_get.GetData().list(); }
Ptr<TaskItemData> TaskDynamic::GetTaskItemData(int, int, int, const List<ProtoBuf::CItemInfo>*, enumTaskStatus,
                                               const ProtoBuf::MissionAllAttrProto*, Ptr<TaskItemData> task) {
  // A task passed in comes back as the same object, unchanged by the other arguments; only a null
  // one is replaced with a new item.
  return task ? task : New<TaskItemData>();
}
// Ignores the id and makes a separate row each time, so comparing pointers does not show whether
// two ids match.
Row<TaskdynamicTaskConfig> TaskDynamic::initDynamic(int) { return New<TaskdynamicTaskConfig>(); }
Row<TaskcontentTextConfig> TaskDynamic::initTextConfig(int) { return New<TaskcontentTextConfig>(); }
Row<TaskDataConfig> TaskDynamic::initConfig(int, int, const TaskcontentTextConfig&, const std::string&, int) {
  return New<TaskDataConfig>();
}
Row<TaskchapterConfig> TaskDynamic::initChapter(const TaskdynamicTaskConfig&, const std::string&) {
  return New<TaskchapterConfig>();
}
void TaskDynamic::checkConfig(TaskItemData&) {}
void TaskDynamic::getCampList(const ProtoBuf::GCGetCampMissionInfoRsp&) {}
void TaskDynamic::getCampDiceTask(const ProtoBuf::CGDiceCampMissionRsp&) {}
void TaskDynamic::getBountyTaskList(const ProtoBuf::GCGetBountyMissionInfoRsp&) {}
int TaskDynamic::getStaticNPC(const TaskItemData&) { return 0; }
// The id is its own task id: 42 gives 42.
int TaskDynamic::getTaskId(int id) { return id; }
void TaskDynamic::addTaskDynamic(int, const Ptr<TaskDynamicByType>&) {}

}  // namespace kelm
