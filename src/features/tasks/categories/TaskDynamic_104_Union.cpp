// Union tasks: counted per period of refresh kind 2 and started at once.
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/CategoryProgress.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_104_Union : public TaskDynamicByType {
 public:
  void DataFresh(int freshType) override {
    if (freshType == 2) current = 0;
  }

  void onGet(const Ptr<TaskItemData>& task) override {
    TaskDynamicByType::onGet(task);
    task->DoTracker(-1);
  }

  std::string progress() override { return CountOfLevelRow(*this); }
};

TASK_CATEGORY(TaskDynamic_104_Union, 104);

}  // namespace kelm
