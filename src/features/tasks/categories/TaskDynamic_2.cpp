// The branch stories' category, which keeps every default.
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_2 : public TaskDynamicByType {};

TASK_CATEGORY(TaskDynamic_2, 2);

}  // namespace kelm
