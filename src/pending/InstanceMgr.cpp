#include "features/instances/InstanceMgr.h"

namespace kelm {

bool InstanceMgr::IsArenaInstance() const { return false; }
void InstanceMgr::RemoveEnterMonster(uint64_t) {}

}  // namespace kelm
