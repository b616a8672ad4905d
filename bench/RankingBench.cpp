// Taking a ranking reply, by how many rows it carries. Each reply gives the last one's rows back to the pool and
// fills them anew, so the time should grow with the rows and no faster.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/ranking/UIRankingMgr.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"

namespace kelm {
namespace {

ProtoBuf::RankingListRsp Reply(int rows) {
  ProtoBuf::RankingListRsp reply;
  reply.set_type(ProtoBuf::enRankingListType::enRankingListType_AllKillPoint);
  reply.set_levelrank(17);
  for (int i = 0; i <= rows; ++i) {
    ProtoBuf::RankingListKillPoingData& row = reply.allPointList().Emplace();
    row.set_cid(static_cast<uint64_t>(100000 + i));
    row.set_userName("Player " + std::to_string(i));
    row.set_prof(static_cast<uint32_t>(1 + i % 5));
    row.set_point(static_cast<uint32_t>(100000 - i));
    row.set_camp(1 + i % 2);
  }
  return reply;
}

void Receive(benchmark::State& state) {
  BenchClient::Get();
  const ProtoBuf::RankingListRsp reply = Reply(static_cast<int>(state.range(0)));
  UIRankingMgr& rankings = UIRankingMgr::Inst();
  for (auto _ : state) rankings.ReceiveRinkingList(reply);
}
BENCHMARK(Receive)->Name("Ranking/Receive")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
