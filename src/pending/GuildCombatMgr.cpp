#include "features/guild/GuildCombatMgr.h"

#include "protocol/GuildWar.h"

namespace kelm {

std::string GuildCombatMgr::GetMapIcon(const Ptr<MonsterProperty>&) const { return {}; }
std::string GuildCombatMgr::GetNPCSign(const Ptr<NPCProperty>&) const { return {}; }
std::string GuildCombatMgr::GetMapIcon(const UnionWarBuilding&) const { return {}; }
void GuildCombatMgr::ReqMemberSign() {}

}  // namespace kelm
