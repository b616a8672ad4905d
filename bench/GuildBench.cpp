// What a member-list reply of the guild costs by the size of the guild: the reply is kept, its members are sorted by
// post, level, fight and last login, and counted by post.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"

namespace kelm {
namespace {

ProtoBuf::Union_MemberListRsp Members(int count) {
  ProtoBuf::Union_MemberListRsp reply;
  for (int i = 0; i < count; ++i) {
    ProtoBuf::UnionMemInfoProto& member = reply.mutable_member_lst().mem_lst().Emplace();
    member.set_cid(800000 + static_cast<uint64_t>(i));
    member.set_name("Member " + std::to_string(i));
    member.set_duty(i == 0 ? 1 : 2 + (i * 7) % 4);
    member.set_level(10 + (i * 13) % 60);
    member.set_fight(static_cast<uint32_t>((i * 7919) % 50000));
    member.set_logout_time(i % 3 == 0 ? 1 : 1700000000 + static_cast<uint64_t>((i * 104729) % 86400));
  }
  return reply;
}

void MemberListSort(benchmark::State& state) {
  BenchClient::Get();
  GuildData& guilds = GuildData::Inst();
  const ProtoBuf::Union_MemberListRsp reply = Members(static_cast<int>(state.range(0)));
  for (auto _ : state) guilds.UnionMemberListRsp(reply);
  guilds.UnionMemberListRsp(ProtoBuf::Union_MemberListRsp());
}
BENCHMARK(MemberListSort)->Name("Guild/MemberList/Sort")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
