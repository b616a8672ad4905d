#include "features/tasks/TaskMgr.h"

namespace kelm {

Ptr<TaskItemData> TaskMgr::GetTask(uint64_t, bool) const { return nullptr; }

}  // namespace kelm
