// A whole frame of the real client, without drawing, among other players who show their models and all run about, or
// all cast skills.
#include <benchmark/benchmark.h>

#include "bench/Town.h"

namespace kelm {
namespace {

void Crowd(benchmark::State& state) {
  Town& town = TheTown();
  const Town::Crowd crowd = town.Populate(state.range(0));
  for (auto _ : state) {
    town.KeepEverybodyRunning();
    RunFrames();
  }
}
BENCHMARK(Crowd)->Arg(30)->Arg(300)->Iterations(1000)->Unit(benchmark::kMillisecond);

void Fight(benchmark::State& state) {
  // Until the pools of skills and effects have stopped growing.
  constexpr int kWarmUpFrames = 200;
  Town& town = TheTown();
  const Town::Crowd crowd = town.Populate(state.range(0));
  town.StandApart();
  const auto frame = [&] {
    town.KeepEverybodyCasting();
    RunFrames();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
}
BENCHMARK(Fight)->Arg(10)->Arg(100)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
