// The deputy tasks: counted per day, and shown in the tracker within a ring of ten.
#include "features/tasks/categories/CategoryProgress.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_107_deputy : public TaskDynamicByType {
 public:
  void DataFresh(int freshType) override {
    if (freshType == 1) current = 0;
  }

  std::string progress() override { return RingOfTen(current); }
};

TASK_CATEGORY(TaskDynamic_107_deputy, 107);

}  // namespace kelm
