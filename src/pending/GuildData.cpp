/*
 * Acts as the guild data of a player without a guild. Lookups return null or empty values, while
 * opening, joining, inviting and returning to the guild write a log line and send nothing.
 */
#include "features/guild/GuildData.h"

#include "core/Log.h"
#include "features/guild/UnionInviteItem.h"

namespace kelm {

GuildData& GuildData::Instance() { return Inst(); }
Ptr<Union_SyncInfoRsp> GuildData::UnionSyncData() const { return nullptr; }
Row<GuildPositionConfig> GuildData::GetPostConfig(int) const { return nullptr; }
// The result is a reference, so the dictionary must outlive the call; one static empty dictionary
// does, and it is shared by all callers.
const Dict<int, Row<GuildBuildingConfig>>& GuildData::BuildingTypeDict() const {
  static const Dict<int, Row<GuildBuildingConfig>> none;
  return none;
}
void GuildData::OpenGuild() { Log::Info("the guild is not built yet"); }
bool GuildData::RedPointFlagGuild() const { return false; }
Ptr<UnionInviteLibrary> GuildData::UnionInviteLib() { return {}; }
void GuildData::UnionJoinReq(const List<uint32_t>&) { Log::Info("the guild is not built yet"); }
// Unlike joining or inviting, a rename leaves no log line.
void GuildData::ChangeName(const std::string&) {}
void GuildData::UnionInviteReq(uint64_t) { Log::Info("the guild is not built yet"); }
// Sends nothing, and UnionOnlineMemberData stays null afterwards, so do not wait for it to fill.
void GuildData::UnionOnlineMemberReq() {}
Ptr<Union_OnlineMemberRsp> GuildData::UnionOnlineMemberData() const { return nullptr; }

Ptr<Union_HallRsp> GuildData::UnionHallData() const { return nullptr; }
Ptr<Union_MemberListRsp> GuildData::UnionMemberListData() const { return nullptr; }
void GuildData::ShowWindow(WinID id, const Ptr<IWinParam>&) { Log::Info("the window {0} is not built yet", id); }

void GuildData::OpenGuildSupplies() { Log::Info("the guild supplies is not built yet"); }
void GuildData::UnionReturnSceneReq() { Log::Info("the return to the guild is not built yet"); }

}  // namespace kelm
