#include "features/tasks/TaskType.h"

namespace kelm {

bool TaskType::transMap(int, int) { return true; }

}  // namespace kelm
