#include "features/tasks/NpcMultiFunction.h"

namespace kelm {

int NpcMultiFunction::getFuncCount(int) { return {}; }
void NpcMultiFunction::openUI(int) {}
void NpcMultiFunction::OpenLink(int, Delegate<void(bool)>, int) {}
void NpcMultiFunction::OpenItemLink(int) {}
bool NpcMultiFunction::OpenLinkConst(int) { return false; }

}  // namespace kelm
