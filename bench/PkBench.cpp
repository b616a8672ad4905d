// What a mode reply, a level rise or a change of guild costs by the number of other players in sight: every one of
// their name plates is read anew, then the player's own.
#include <benchmark/benchmark.h>

#include "bench/Town.h"
#include "features/instances/pk/UIPkMgr.h"

namespace kelm {
namespace {

void UpdateAll(benchmark::State& state) {
  const Town::Crowd crowd = TheTown().Populate(static_cast<int>(state.range(0)));
  for (auto _ : state) UIPkMgr::Inst().UpdateAllPlayerPk();
}
BENCHMARK(UpdateAll)->Name("Pk/UpdateAll")->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
