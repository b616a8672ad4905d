#include "features/tasks/TaskItemData.h"

namespace kelm {

int TaskItemData::type() const { return 0; }
void TaskItemData::DoTracker(int) {}
void TaskItemData::TryChange(int) {}

}  // namespace kelm
