// What the melt page costs by how many emblems the bag holds: the list is rebuilt from the bag as after a melting, one
// entry per single emblem, shown, and a choice sums the gain again.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/tables/Item.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemFusion.h"
#include "features/emblems/windows/EmblemUI.h"
#include "protocol/Bag.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kEmber = 282001001;
constexpr int kPerStack = 50;
constexpr int kMaterials = 2;  // the package label
// The grids stay the same for every size, so that only the emblems held differ.
constexpr int kGrids = 240;

void FillBag(int emblems) {
  BagMgr& bag = BagMgr::Inst();
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(kGrids);
  grids.set_expand_grid(0);
  bag.BagLabelInfoRetn(grids);
  for (const int label : {1, 2, 3, 4}) {
    ProtoBuf::PackageInfoRet package;
    package.set_package_label(label);
    if (label == kMaterials) {
      for (int place = 1; place * kPerStack <= emblems; ++place) {
        ProtoBuf::ItemProtoInfo stack;
        stack.set_item_id(kEmber);
        stack.set_item_num(kPerStack);
        stack.set_index(place);
        package.item_list().Add(stack);
      }
    }
    bag.GetBagDataRet(package);
  }
}

void FusionList(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  SandboxWorld::Of(client.server).Clear();
  client.server.Settle();
  ConfigMgr::GetItemItemCfg(kEmber)->stackLimit = kPerStack;
  EmblemMgr::Inst().OpenEmblemInfo(EmblemLibrary::EModuleType::EDisintegrate);
  client.Await("the emblem window", [] { return UIMgr::Inst().GetWinShow(WinID::Emblem); });
  client.server.Settle();
  FillBag(static_cast<int>(state.range(0)));
  const Ref<EmblemFusion> page = UIMgr::Inst().GetWin<EmblemUI>(WinID::Emblem)->fusionPanel();
  RunFrames(5);
  for (auto _ : state) {
    EmblemMgr::Inst().Announce(EmblemMgr::EmblemRetnType::MeltingDataRefresh);
    page->OnSelected(0, {});
    RunFrames();
  }
  if (page->entries().Count() != state.range(0)) state.SkipWithError("the list does not hold every emblem");
  UIMgr::Inst().Close(WinID::Emblem);
  // The role's own bag again.
  BagMgr::Inst().RequestBagData();
  client.server.Settle();
}
BENCHMARK(FusionList)->Name("Emblem/FusionList")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
