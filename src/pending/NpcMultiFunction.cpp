#include "features/tasks/NpcMultiFunction.h"

namespace kelm {

int NpcMultiFunction::getFuncCount(int) { return {}; }
void NpcMultiFunction::openUI(int) {}

}  // namespace kelm
