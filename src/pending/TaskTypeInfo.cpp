#include "features/tasks/TaskTypeInfo.h"

namespace kelm {

std::string TaskTypeInfo::getStatus(enumTaskStatus, bool, const Ptr<TaskItemData>&) { return {}; }

}  // namespace kelm
