#include "features/tasks/NpcMultiFunction.h"

namespace kelm {

int NpcMultiFunction::getFuncCount(int) { return {}; }

}  // namespace kelm
