#include "features/guild/GuildData.h"

namespace kelm {

GuildData& GuildData::Instance() { return Inst(); }
Ptr<Union_SyncInfoRsp> GuildData::UnionSyncData() const { return nullptr; }
Row<GuildPositionConfig> GuildData::GetPostConfig(int) const { return nullptr; }
void GuildData::OpenGuild() {}
bool GuildData::RedPointFlagGuild() const { return false; }
Ptr<InviteLibrary> GuildData::UnionInviteLib() { return {}; }

Ptr<Union_HallRsp> GuildData::UnionHallData() const { return nullptr; }
}  // namespace kelm
