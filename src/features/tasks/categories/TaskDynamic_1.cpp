// The main story's category: its tasks are not counted, and one offered by the category is asked for at once.
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_1 : public TaskDynamicByType {
 public:
  void onGet(const Ptr<TaskItemData>& task) override {
    if (task->status() == enumTaskStatus::CanGet) task->TryGet();
  }
};

TASK_CATEGORY(TaskDynamic_1, 1);

}  // namespace kelm
