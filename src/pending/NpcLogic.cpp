#include "features/tasks/NpcLogic.h"

namespace kelm {

int NpcLogic::configId() const { return 0; }
void NpcLogic::SetDlgTypeMaster(enumNPCdlgType, bool) {}
void NpcLogic::ClearActor(uint64_t) {}

}  // namespace kelm
