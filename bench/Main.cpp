// kelm-bench. Figures are meant as ratios between the benchmarks of one run.
#include <benchmark/benchmark.h>

#include "base/Allocator.h"
#include "bench/Probe.h"
#include "tests/support/Isolation.h"

int main(int argc, char** argv) {
  kelm::KeepFewAllocatorHeaps();
  kelm::IsolateFromUser();
  kelm::Probe::RunIfAsked(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
