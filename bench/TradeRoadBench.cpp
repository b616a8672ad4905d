// The trade shops' marks on the world map and the minimap: every frame, each NPC mark asks whether its NPC is a trade
// shop and whether the player carries trade goods. By how many stacks the daily package holds; the answer should not
// grow with them.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/bag/BagMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm {
namespace {

constexpr int kDraught = 180101001;
constexpr int kSaltLedger = 7900101;  // trade goods
constexpr int kDaily = 1;             // the package label
constexpr int kMarks = 20;
constexpr int kFirstSociety = 7900201;

void FillDailyPackage(int stacks) {
  BagMgr& bag = BagMgr::Inst();
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(stacks + 10);
  grids.set_expand_grid(0);
  bag.BagLabelInfoRetn(grids);
  ProtoBuf::PackageInfoRet package;
  package.set_package_label(kDaily);
  for (int place = 1; place <= stacks; ++place) {
    ProtoBuf::ItemProtoInfo stack;
    stack.set_item_id(place == stacks ? kSaltLedger : kDraught);
    stack.set_item_num(1);
    stack.set_index(place);
    package.item_list().Add(stack);
  }
  bag.GetBagDataRet(package);
}

void MinimapMarks(benchmark::State& state, int stacks) {
  BenchClient& client = BenchClient::Get();
  SandboxWorld::Of(client.server).Clear();
  client.server.Settle();
  FillDailyPackage(stacks);
  const TradeRoadMgr& road = TradeRoadMgr::Inst();
  for (auto _ : state) {
    int marked = 0;
    for (int mark = 0; mark < kMarks; ++mark) {
      marked += road.VerifyNPCIsTrade(kFirstSociety + mark % 4) && !road.VerifyGet() ? 1 : 0;
    }
    benchmark::DoNotOptimize(marked);
  }
  // The role's own bag again.
  BagMgr::Inst().RequestBagData();
  client.server.Settle();
}
void Bag50(benchmark::State& state) { MinimapMarks(state, 50); }
void Bag500(benchmark::State& state) { MinimapMarks(state, 500); }
BENCHMARK(Bag50)->Name("TradeRoad/MinimapMarks/Bag50")->Unit(benchmark::kNanosecond);
BENCHMARK(Bag500)->Name("TradeRoad/MinimapMarks/Bag500")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace kelm
