/*
 * Holds no totem progress: player info is ignored, and the highest level, highest index and next
 * id are 0.
 */
#include "features/guild/GuildTotemMgr.h"

namespace kelm {

void GuildTotemMgr::RequestPlayerTotem() {}
void GuildTotemMgr::SetTotemInfo(const PlayerClientInfo&) {}
void GuildTotemMgr::ResetData() {}
int GuildTotemMgr::MaxLevel() const { return 0; }
int GuildTotemMgr::MaxIndex() const { return 0; }
int64_t GuildTotemMgr::NextTotemId() const { return 0; }

}  // namespace kelm
