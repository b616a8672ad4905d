// The main screen while nothing happens: what it costs to draw, and that it builds no mesh.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/toolkit/Graphic.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/IWin.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

// Rises whenever a mesh of the main screen is built again.
double MeshVersions() {
  double sum = 0;
  for (const auto& graphic : UIMgr::Inst().GetWin(WinID::Main)->GetNode()->GetComponentsInChildren<Graphic>()) {
    sum += graphic->GetMesh()->Revision();
  }
  return sum;
}

void Idle(benchmark::State& state) {
  SandboxWorld::Of(BenchClient::Get().server).Clear();
  const OffScreen screen;
  // Past the first ping's answer, whose delay the status strip shows: until then a frame may still change it.
  RunSeconds(12);
  List<Ref<Camera>> others = Camera::All();
  others.RemoveIf([](const Ref<Camera>& camera) { return camera == InterfaceRoot::GetCamera(); });
  for (const Ref<Camera>& camera : others) camera->SetEnabled(false);

  const double before = MeshVersions();
  for (auto _ : state) {
    RunFrames();
    Graphics::DrawFrame();
  }
  state.counters["draws"] = Graphics::FrameStatistics().draws;
  state.counters["rebuilds"] = benchmark::Counter(MeshVersions() - before, benchmark::Counter::kAvgIterations);
  for (const Ref<Camera>& camera : others) camera->SetEnabled(true);
}
BENCHMARK(Idle)->Name("Hud/Idle")->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kelm
