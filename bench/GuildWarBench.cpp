// What the guild war's rank window costs by the size of the sides: a situation reply is kept with the player's side on
// blue, both side panels are drawn, and each member row finds its place among the sides.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/guild/war/UIGuildCombatRank.h"
#include "protocol/GuildWar.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

ProtoBuf::UnionWarSituation Side(uint32_t guild, int members, uint64_t first) {
  ProtoBuf::UnionWarSituation side;
  side.set_unionId(guild);
  side.set_unionName("Side " + std::to_string(guild));
  side.set_baseLifePercent(7500);
  for (int i = 0; i < members; ++i) {
    ProtoBuf::UnionWarMember& member = side.member().Emplace();
    member.set_charId(first + static_cast<uint64_t>(i));
    member.set_charName("Fighter " + std::to_string(i));
    member.set_killNum(static_cast<uint32_t>(i % 13));
  }
  return side;
}

void RankSide(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  const int members = static_cast<int>(state.range(0));
  // The player stands last on the red side, so that every situation swaps its sides.
  ProtoBuf::UnionWarSituationRsp reply;
  reply.mutable_blueSude() = Side(2002, members, 900000);
  reply.mutable_redSide() = Side(2001, members, 800000);
  reply.mutable_redSide().member().Emplace().set_charId(GameData::playerProperty()->id);
  UIMgr::Inst().Open(WinID::GuildCombatRank);
  client.Await("the rank window", [] { return UIMgr::Inst().GetWinShow(WinID::GuildCombatRank); });
  for (auto _ : state) {
    war.RevInfo(reply);
    benchmark::DoNotOptimize(war.GetPlayerIndex(GameData::playerProperty()->id));
  }
  UIMgr::Inst().Close(WinID::GuildCombatRank);
  client.Await("the rank window to close", [] { return !UIMgr::Inst().GetWinShow(WinID::GuildCombatRank); });
}
BENCHMARK(RankSide)->Name("GuildWar/RankSide/Members")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
