#include "features/tasks/NpcLogic.h"

namespace kelm {

int NpcLogic::configId() const { return 0; }
void NpcLogic::SetDlgTypeMaster(enumNPCdlgType, bool) {}

}  // namespace kelm
