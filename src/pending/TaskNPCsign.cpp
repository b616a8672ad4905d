#include "features/tasks/TaskNPCsign.h"

namespace kelm {

bool TaskNPCsign::visiNPC(int) const { return {}; }

}  // namespace kelm
