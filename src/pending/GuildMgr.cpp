/*
 * Hiding and showing the guild battle screen both do nothing.
 */
#include "features/guild/GuildMgr.h"

namespace kelm {

void GuildMgr::HideGuildBattleMain() {}
void GuildMgr::ShowGuildBattleMain() {}

}  // namespace kelm
