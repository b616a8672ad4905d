/*
 * Holds the shared record; a null row gives speaker id 0.
 */
#include "config/quests/NpcDlgMsg.h"

#include "config/tables/Npc.h"

namespace kelm {

NpcDlgMsg NpcDlgMsg::inst;

void NpcDlgMsg::set_npc(const Row<NpcNpcConfig>& npc) { configId = npc ? npc->npcID : 0; }

}  // namespace kelm
