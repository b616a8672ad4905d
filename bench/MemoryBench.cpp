// Memory/Crowd/300: the peak of resident memory, headless, once 300 other players have shown their models and have
// run about and fought for a while. The client is started in a process of its own, since the other benchmarks would
// add their own peaks. The sandbox's servers live in that process too.
#include <benchmark/benchmark.h>

#include "bench/Probe.h"
#include "bench/Town.h"
#include "bench/WindowTour.h"

namespace kelm {
namespace {

constexpr int kCrowd = 300;
constexpr int kFramesEach = 300;
// Long enough for a fade-in and the replies to what a window asks; a window that needs more stays shut.
constexpr float kWindowLook = 0.6f;
constexpr float kWindowPatience = 5;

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

// Memory/Crowd/300/Windows: the same crowd, and then every window of the window table opened once and closed for
// good, twice over. What the windows held once closed is the difference of first_tour_MB and crowd_resident_MB (the
// templates and pictures kept for the next opening); a second tour that ends above the first would show windows that
// keep something of each opening.
PROBE(CrowdWindowsMemory) {
  Town& town = TheTown();
  const Town::Crowd crowd = town.Populate(kCrowd);
  for (int i = 0; i < kFramesEach; ++i) {
    town.KeepEverybodyRunning();
    RunFrames();
  }
  report.Add("crowd_resident_MB", Probe::ResidentMegabytes());
  const auto tour = [] {
    TourTheWindows(
        [](WinID id) {
          Guarded("opening a window", [&] { OpenWithWhatItShows(id); });
          // One that needs a parameter of its own stays shut, as in Windows/Open.
          static_cast<void>(
              RunUntil([id] { return !UIMgr::Inst().IsLoading() && UIMgr::Inst().GetWinShow(id); }, kWindowPatience));
          RunSeconds(kWindowLook);
        },
        [] { RunSeconds(kWindowLook); });
  };
  tour();
  report.Add("first_tour_MB", Probe::ResidentMegabytes());
  tour();
  report.Add("peak_MB", Probe::PeakMegabytes());
  report.Add("resident_MB", Probe::ResidentMegabytes());
}

void CrowdWindowsMemory(benchmark::State& state) {
  for (auto _ : state) Probe::Run("CrowdWindowsMemory", state);
}
BENCHMARK(CrowdWindowsMemory)
    ->Name("Memory/Crowd/300/Windows")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void CrowdMemory(benchmark::State& state) {
  for (auto _ : state) Probe::Run("CrowdMemory", state);
}
BENCHMARK(CrowdMemory)->Name("Memory/Crowd/300")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
