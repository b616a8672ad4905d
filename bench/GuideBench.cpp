// Looking for the guide step that a window's opening starts, by how many window steps the table holds. Each step is
// tried in table order, with its group, its front condition and its argument, so the look should grow with the steps.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guide.h"
#include "features/guides/GuideMgr.h"
#include "ui/framework/WinID.h"

namespace kelm {
namespace {

constexpr int kFirst = 519000001;
constexpr int kPotion = 180101001;

// Window steps for windows other than the one that opens; every other one asks for an item in the bag first.
void HoldWindowSteps(int count) {
  for (int i = 0; i < count; ++i) {
    ConfigMgr::Inst().GuideBitem.Put({.id = kFirst + i,
                                      .bid = 1 + i % 60,
                                      .fronttapy = i % 2 == 0 ? 4 : 0,
                                      .fronargs = std::to_string(kPotion),
                                      .trigger = GuideMgr::kWindowOpened,
                                      .trigrargs = std::to_string(200 + i % 50) + "|" + std::to_string(300 + i % 7),
                                      .standtype = 1,
                                      .standargs = "Nowhere"});
  }
}

void Check(benchmark::State& state) {
  BenchClient::Get();
  HoldWindowSteps(static_cast<int>(state.range(0)));
  const auto guides = New<GuideMgr>();
  const int opened = static_cast<int>(WinID::ItemSelect);
  for (auto _ : state) benchmark::DoNotOptimize(guides->getGuide(GuideMgr::kWindowOpened, opened));
}
BENCHMARK(Check)->Name("Guide/Check")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
