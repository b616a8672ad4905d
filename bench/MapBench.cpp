// What reading the navigation mesh of the sandbox's town costs.
#include <benchmark/benchmark.h>

#include "engine/scene/Asset.h"
#include "tests/support/EngineTest.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {
namespace {

void ReadTownMesh(benchmark::State& state) {
  MountSandboxAssets();
  const auto stored = Assets::Load<TextAsset>("Config/scene_navgrid/town_c");
  for (auto _ : state) benchmark::DoNotOptimize(NavMeshSerializer::Decode(AsBytes(stored->text)).Reconstitute());
}
BENCHMARK(ReadTownMesh)->Name("Map/ReadMesh")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
