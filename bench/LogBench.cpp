// Log/Flood/<lines>: a hostile reply that makes one error per element, all in one frame, into the real log file. The
// figure is the frame's cost of that logging, against Log/Flood/1, one line.
#include <benchmark/benchmark.h>

#include "base/LogRepeats.h"
#include "core/Log.h"
#include "core/LogFile.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

void Flood(benchmark::State& state) {
  SetLogPrinting(false);
  const LogFile file((ScratchFolder() / "flood.log").string());
  const auto lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int slot = 0; slot < lines; ++slot) Log::Error("the emblem slot {0} of {1} is not open", slot, lines);
    // Another frame's first line ends the run, and its count is written.
    FlushLog();
  }
  SetLogPrinting(true);
  state.counters["per_line"] = benchmark::Counter(
      static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Flood)->Name("Log/Flood")->Arg(1)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
