#include "features/guild/GuildCombatMgr.h"

namespace kelm {

std::string GuildCombatMgr::GetMapIcon(const Ptr<MonsterProperty>&) const { return {}; }
std::string GuildCombatMgr::GetNPCSign(const Ptr<NPCProperty>&) const { return {}; }

}  // namespace kelm
