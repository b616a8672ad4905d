// Collecting tasks: counted, never reset by a refresh notice, and started at once.
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/CategoryProgress.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_108_collect : public TaskDynamicByType {
 public:
  void onGet(const Ptr<TaskItemData>& task) override {
    TaskDynamicByType::onGet(task);
    task->DoTracker(-1);
  }

  std::string progress() override { return CountOfLevelRow(*this); }
};

TASK_CATEGORY(TaskDynamic_108_collect, 108);

}  // namespace kelm
