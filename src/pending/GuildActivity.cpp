/*
 * Answers guild activity calls with no activity state behind them. Queries return zero, null or
 * empty text, and the fight, money and ranking requests write a log line and send nothing. The
 * three score replies hand their return code to RefusedWithMessage.
 */
#include "features/guild/GuildActivity.h"
#include "core/Log.h"
#include "net/Refusal.h"
#include "protocol/GuildAffairs.h"

namespace kelm {

uint64_t GuildActivity::CurrentFlagCid() const { return {}; }
void GuildActivity::AddActorFlag(uint64_t) {}
void GuildActivity::DisposeFlagSpriteL() {}
// Another name for Inst(), whose object it returns by reference.
GuildActivity& GuildActivity::Instance() { return Inst(); }
void GuildActivity::ActivityLostCitySendZone(uint32_t) {}
// Until the cloud train's rankings are built, their replies only show a refusal.
void GuildActivity::OnUnionScoreRankRsp(const Union_UnionScoreRankRsp& reply) { RefusedWithMessage(reply.retcode()); }
// Only the return code is read; the rest of the reply is dropped.
void GuildActivity::OnUnionPersonScoreRankRsp(const Union_CharScoreRankRsp& reply) {
  RefusedWithMessage(reply.retcode());
}
// No reward state is updated here, even when the code means success.
void GuildActivity::OnUnionFetchScoreRewardRsp(const Union_FetchScoreRewardRsp& reply) {
  RefusedWithMessage(reply.retcode());
}
// Null for each guild id, so test it before reading a badge.
Ptr<GuildData::BadgeData> GuildActivity::ActivityGuildBadge(uint64_t) const { return nullptr; }
uint32_t GuildActivity::GetNpcInitTime(uint64_t) const { return 0; }
void GuildActivity::ActivityStartAnswer(int) {}
Ptr<ActNpcStateProto> GuildActivity::GetNpcState(uint64_t) const { return nullptr; }
std::string GuildActivity::GetChatDialog(const Row<NpcNpcConfig>&) const { return {}; }

// The id is ignored, so the log does not tell which fight was asked for.
void GuildActivity::ActivityStartFight(uint64_t) { Log::Info("the guild activity's fight is not built yet"); }
void GuildActivity::ActivityStartMoney(uint64_t) { Log::Info("the guild activity's money round is not built yet"); }
void GuildActivity::UnionScoreRankReq() { Log::Info("the guild score ranking is not built yet"); }

int GuildActivity::TeamSameGuildCount() const { return 0; }

}  // namespace kelm
