// Loop tasks: counted per week-long period (refresh kind 2), started at once, and the next one of a skipped task is
// shown in the task window when it arrives.
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/CategoryProgress.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/windows/TaskUIMgr.h"

namespace kelm {

class TaskDynamic_101_Loop : public TaskDynamicByType {
 public:
  void DataFresh(int freshType) override {
    if (freshType == 2) current = 0;
  }

  void onGet(const Ptr<TaskItemData>& task) override {
    TaskDynamicByType::onGet(task);
    if (TaskUIMgr::lastTaskType != -1 && TaskUIMgr::lastTaskType == task->taskType()) {
      TaskUIMgr::ShowAppointedTask(task->dynamicId, false);
      TaskUIMgr::lastTaskType = -1;
    }
    task->DoTracker(-1);
  }

  std::string progress() override { return CountOfLevelRow(*this); }
};

TASK_CATEGORY(TaskDynamic_101_Loop, 101);

}  // namespace kelm
