// What the lost city's sides cost by the crowd: each push names the guild of each camp, and every other player in
// sight and the player himself learn whether they wear the holder's badge, their head plates with them.
#include <benchmark/benchmark.h>

#include "bench/Town.h"
#include "features/guild/GuildActivity.h"
#include "protocol/Activities.h"

namespace kelm {
namespace {

void LostCityInfoChange(benchmark::State& state) {
  Town& town = TheTown();
  const Town::Crowd crowd = town.Populate(static_cast<int>(state.range(0)));
  GuildActivity& activity = GuildActivity::Inst();
  ProtoBuf::ActivityLostCityInfoChange sides;
  uint32_t holder = 0;
  for (auto _ : state) {
    // The holders change with each push, so every plate has something to redraw.
    sides.set_light_union_id(++holder % 3);
    sides.set_dark_union_id(holder % 2);
    activity.OnActivityLostCityInfoChange(sides);
  }
  activity.OnActivityLostCityInfoChange(ProtoBuf::ActivityLostCityInfoChange());
}
BENCHMARK(LostCityInfoChange)->Name("Guild/LostCity/InfoChange")->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
