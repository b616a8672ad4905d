// A frame with the appearance window's mount page shown, by how many rows the mount upgrade table holds. Each mount
// cell redraws its level every frame, so the frame should not grow with the table.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/tables/Mount.h"
#include "features/mounts/surface/UISurface.h"
#include "tests/support/EngineTest.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kStrayMount = 8699999;  // a mount of no list, whose levels only fill the table

// The table holds at least `rows` rows, numbered from 1 without gaps.
void HoldUpgradeRows(int rows) {
  auto& table = ConfigMgr::Inst().MountUpgrade;
  for (int id = table.configs().Count() + 1; id <= rows; ++id) {
    table.Put({.id = id, .level = id, .mountid = kStrayMount, .totalexp = id * 10});
  }
}

void ListFrame(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  HoldUpgradeRows(static_cast<int>(state.range(0)));
  UISurface::DefaultIndex = 2;
  UIMgr::Inst().Open(WinID::Surface);
  client.server.Settle();
  RunFrames(5);
  for (auto _ : state) RunFrames(1);
  UIMgr::Inst().Close(WinID::Surface);
  RunFrames(2);
}
BENCHMARK(ListFrame)->Name("Mount/ListFrame")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
