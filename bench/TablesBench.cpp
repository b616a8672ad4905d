// Filling every design table with 100,000 rows in all, from bytes that are already in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "config/CombinedAsset.h"
#include "config/ConfigTables.h"
#include "tests/support/GeneratedTables.h"

namespace kelm {
namespace {

constexpr int kRows = 100'000;

std::vector<std::string> GenerateFiles(const TableSet& tables) {
  // Whole division, so the total can fall a little short: 300 tables would get 333 rows each,
  // 99,900 in all.
  const int rowsEach = kRows / static_cast<int>(tables.DesignTables().size());
  std::vector<std::string> files;
  for (const auto& table : tables.DesignTables()) files.push_back(GenerateTableFile(table->Info(), rowsEach));
  return files;
}

// Files and tables are paired by position, so the files must come from GenerateFiles over the same
// table order.
void ReadFiles(const std::vector<std::string>& files, const TableSet& tables) {
  for (size_t i = 0; i < files.size(); ++i) tables.DesignTables()[i]->ReadFile(files[i]);
}

// Large blocks are mapped outside the heap and counted apart in hblkhd; without them big row
// arrays would be missed.
double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// Clearing is kept off the clock, and the empty size is taken anew in each pass. The counter is
// therefore the growth from the last fill alone, whose rows are still held when the loop ends.
template <class Fill>
void Measure(benchmark::State& state, const TableSet& tables, Fill fill) {
  double emptySize = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& table : tables.DesignTables()) table->Clear();
    emptySize = HeapMegabytes();
    state.ResumeTiming();
    fill();
  }
  state.counters["rows_MB"] = HeapMegabytes() - emptySize;
}

void Text(benchmark::State& state) {
  const ConfigTables tables;
  const auto files = GenerateFiles(tables);
  Measure(state, tables, [&] { ReadFiles(files, tables); });
}

void Combined(benchmark::State& state) {
  const ConfigTables tables;
  // These rows serve only to write the asset; Measure clears them before its first timed fill.
  ReadFiles(GenerateFiles(tables), tables);
  const std::string asset = WriteCombinedAsset(tables);
  Measure(state, tables, [&] { ReadCombinedAsset(asset, tables); });
  state.counters["asset_MB"] = static_cast<double>(asset.size()) / 1e6;
}

BENCHMARK(Text)->Name("Tables/Text")->Unit(benchmark::kMillisecond);
BENCHMARK(Combined)->Name("Tables/Combined")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
