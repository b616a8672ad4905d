// What a friend-list reply costs by the size of the list it refreshes: each record finds its entry, and the entries
// that the reply no longer names are dropped.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/social/SocialMgr.h"
#include "protocol/Records.h"
#include "protocol/Social.h"

namespace kelm {
namespace {

ProtoBuf::WCRelationInfoRsp Friends(int count) {
  ProtoBuf::WCRelationInfoRsp reply;
  reply.set_groupIndex(0);
  ProtoBuf::GroupRelationInfo group;
  for (int i = 0; i < count; ++i) {
    ProtoBuf::CharacterPlayerMiniInfo record;
    record.set_playerId(700000 + static_cast<uint64_t>(i));
    record.set_playerName("Friend " + std::to_string(i));
    record.set_online(i % 3 == 0);
    record.set_level(static_cast<uint32_t>(10 + i % 50));
    group.relationInfoList().Add(record);
  }
  reply.relationInfo().Add(group);
  return reply;
}

void RelationInfo(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  // Each reply asks for the spouse again. Tens of thousands of answers would wait for the client after the loop and
  // keep it from falling quiet for the benchmarks after this one, so the sandbox leaves them unanswered.
  client.server.Mute(ClientToServerCmd::CLIENT_TO_CENTER_SPOUSE_INFO);
  SocialMgr& social = SocialMgr::Inst();
  const ProtoBuf::WCRelationInfoRsp full = Friends(static_cast<int>(state.range(0)));
  // Every other time one friend fewer, so that each reply also has an entry to drop.
  ProtoBuf::WCRelationInfoRsp lessOne = full;
  lessOne.relationInfo()[0].relationInfoList().RemoveLast();
  social.RelationInfoResponse(full);
  bool whole = false;
  for (auto _ : state) {
    whole = !whole;
    social.RelationInfoResponse(whole ? full : lessOne);
  }
  social.Reset();
  client.server.Settle();
}
BENCHMARK(RelationInfo)->Name("Social/RelationInfo")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
