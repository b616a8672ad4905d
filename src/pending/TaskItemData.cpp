#include "features/tasks/TaskItemData.h"

namespace kelm {

void TaskItemData::TryChange(int) {}

}  // namespace kelm
