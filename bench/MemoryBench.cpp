// Memory/Crowd/300: the peak of resident memory, headless, once 300 other players have shown their models and have
// run about and fought for a while. The client is started in a process of its own, since the other benchmarks would
// add their own peaks. The sandbox's servers live in that process too.
#include <benchmark/benchmark.h>

#include "bench/Probe.h"
#include "bench/Town.h"

namespace kelm {
namespace {

constexpr int kCrowd = 300;
constexpr int kFramesEach = 300;

PROBE(CrowdMemory) {
  Town& town = TheTown();
  RunFrames();
  report.Add("in_world_MB", Probe::PeakMegabytes());
  const Town::Crowd crowd = town.Populate(kCrowd);
  for (int i = 0; i < kFramesEach; ++i) {
    town.KeepEverybodyRunning();
    RunFrames();
  }
  town.StandApart();
  for (int i = 0; i < kFramesEach; ++i) {
    town.KeepEverybodyCasting();
    RunFrames();
  }
  report.Add("peak_MB", Probe::PeakMegabytes());
  report.Add("resident_MB", Probe::ResidentMegabytes());
}

void CrowdMemory(benchmark::State& state) {
  for (auto _ : state) Probe::Run("CrowdMemory", state);
}
BENCHMARK(CrowdMemory)->Name("Memory/Crowd/300")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
