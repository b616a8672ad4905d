#include "features/tasks/TaskEncounter.h"

namespace kelm {

bool TaskEncounter::execType(int, int, int, int) { return false; }

}  // namespace kelm
