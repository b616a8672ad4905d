// The main screen while nothing happens: what it costs to draw, and that it builds no mesh.
#include <benchmark/benchmark.h>
#include <map>

#include "bench/BenchClient.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Node.h"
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
  std::map<std::string, double> revs;
  if (getenv("ZDRAWS")) for (const auto& graphic : UIMgr::Inst().GetWin(WinID::Main)->GetNode()->GetComponentsInChildren<Graphic>()) revs[graphic->OwnNode().Path()] += graphic->GetMesh()->Revision();
  for (auto _ : state) {
    RunFrames();
    Graphics::DrawFrame();
  }
  if (getenv("ZDRAWS")) { std::map<std::string, double> after; for (const auto& graphic : UIMgr::Inst().GetWin(WinID::Main)->GetNode()->GetComponentsInChildren<Graphic>()) after[graphic->OwnNode().Path()] += graphic->GetMesh()->Revision();
    for (auto& [k, v] : after) if (v != revs[k]) fmt::print(stderr, "rebuilt {} {}\n", k, v - revs[k]); }
  state.counters["draws"] = Graphics::FrameStatistics().draws;
  state.counters["rebuilds"] = benchmark::Counter(MeshVersions() - before, benchmark::Counter::kAvgIterations);
  if (getenv("ZDRAWS")) {
    const DrawList list(Viewpoint(*InterfaceRoot::GetCamera()), *InterfaceRoot::GetCamera());
    for (const auto& [kind, batches] : {std::pair{"solid", list.Solid()}, std::pair{"blended", list.Blended()}}) {
      for (const Batch& batch : batches) {
        std::string names;
        for (const DrawItem* item : batch.items) names += item->sighting->renderer->OwnNode().Path() + " ";
        fmt::print(stderr, "{} merged={} n={} mat={} q={} : {}\n", kind, batch.merged, batch.items.size(), batch.items.front()->material->Name(), batch.items.front()->queue, names.substr(0, 600));
      }
    }
  }
  for (const Ref<Camera>& camera : others) camera->SetEnabled(true);
}
BENCHMARK(Idle)->Name("Hud/Idle")->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kelm
