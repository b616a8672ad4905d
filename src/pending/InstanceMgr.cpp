#include "features/instances/InstanceMgr.h"

namespace kelm {

bool InstanceMgr::IsArenaInstance() const { return false; }
void InstanceMgr::RemoveEnterMonster(uint64_t) {}
bool InstanceMgr::IsGuildCombatInstance() const { return {}; }

}  // namespace kelm
