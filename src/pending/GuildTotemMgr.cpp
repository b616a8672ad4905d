#include "features/guild/GuildTotemMgr.h"

namespace kelm {

void GuildTotemMgr::RequestPlayerTotem() {}
void GuildTotemMgr::SetTotemInfo(const PlayerClientInfo&) {}
void GuildTotemMgr::ResetData() {}

}  // namespace kelm
