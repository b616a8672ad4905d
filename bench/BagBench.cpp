// What one changed stack costs while the bag list is open, by how many stacks the bag holds: the bag takes the update,
// rebuilds its views and the grid shows them again.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/bag/BagMgr.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kOre = 180102001;
constexpr int kMaterials = 2;  // the package label
// The grids stay the same for every size, so that only the stacks held differ.
constexpr int kGrids = 240;

ProtoBuf::ItemProtoInfo Ore(int place, int num) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(kOre);
  stack.set_item_num(num);
  stack.set_index(place);
  return stack;
}

void FillBag(int stacks) {
  BagMgr& bag = BagMgr::Inst();
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(kGrids);
  grids.set_expand_grid(0);
  bag.BagLabelInfoRetn(grids);
  for (const int label : {1, 2, 3, 4}) {
    ProtoBuf::PackageInfoRet package;
    package.set_package_label(label);
    if (label == kMaterials) {
      for (int place = 1; place <= stacks; ++place) package.item_list().Add(Ore(place, 10));
    }
    bag.GetBagDataRet(package);
  }
}

void UpdateWithTheListOpen(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  SandboxWorld::Of(client.server).Clear();
  client.server.Settle();
  FillBag(static_cast<int>(state.range(0)));
  UIMgr::Inst().Open(WinID::Package);
  client.Await("the bag list", [] { return UIMgr::Inst().GetWinShow(WinID::BagShow); });
  RunFrames(5);
  int count = 1;
  for (auto _ : state) {
    ProtoBuf::PackageUpdateRet update;
    update.item_list().Add(Ore(1, 1 + count++ % 50));
    BagMgr::Inst().BagUpdate(update);
    RunFrames();
  }
  UIMgr::Inst().Close(WinID::Package);
  UIMgr::Inst().Close(WinID::BagShow);
  // The role's own bag again.
  BagMgr::Inst().RequestBagData();
  client.server.Settle();
}
BENCHMARK(UpdateWithTheListOpen)->Name("Bag/Update")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
