// What drawing a map costs: deciding what to draw, and the whole frame.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

// 5000 props of two kinds and 30 fountains of 100 particles, around a camera that looks down on them.
class Meadow {
 public:
  // The fixed seed lays the props out alike in each run, so timings can be compared.
  Meadow() {
    m_camera->GetNode()->SetLocal({0, 8, -10}, FromEuler(30, 0, 0), kOne);
    m_camera->farClip = 160;
    Add<Light>()->GetNode()->SetEuler({50, 40, 0});
    AddShape(Mesh::Cube(), {0, -0.5f, 0}, {400, 1, 400});
    std::mt19937 random(1);
    std::uniform_real_distribution<float> across(-200, 200);
    // Each eighth prop, from i = 0, is a sphere: 625 spheres and 4375 cubes.
    for (int i = 0; i < 5000; ++i)
      AddShape(i % 8 ? Mesh::Cube() : Mesh::Sphere(), {across(random), 0.5f, across(random)}, kOne);
    for (int i = 0; i < 30; ++i) {
      const auto fountain = Add<ParticleSystem>();
      // Six to a row, three apart: x runs from -8 to 7 and z from 0 to 12, so i = 29 stands at (7,
      // 0, 12).
      fountain->GetNode()->SetPosition({i % 6 * 3 - 8, 0, i / 6 * 3});
      fountain->Emit(100);
      // Half a second is simulated right after the burst, so the particles have aged before
      // anything is measured.
      fountain->Simulate(0.5f);
    }
  }
  ~Meadow() { m_root->Destroy(); }

  const Camera& Eye() const { return *m_camera; }

 private:
  template <class T>
  Ref<T> Add() {
    return Node::Create("prop", m_root)->AddComponent<T>();
  }

  void AddShape(const Ptr<Mesh>& mesh, Vec3 position, Vec3 size) {
    const auto renderer = Add<MeshRenderer>();
    renderer->GetNode()->SetLocal(position, kNoRotation, size);
    renderer->SetMesh(mesh);
    renderer->SetMaterial(Material::Default());
  }

  // Must stay declared before m_camera, whose initialiser calls Add and so needs this node as a
  // parent.
  Ref<Node> m_root = Node::Create("meadow");
  Ref<Camera> m_camera = Add<Camera>();
};

void CullAndBatch(benchmark::State& state) {
  const Meadow meadow;
  // The list is built anew in each pass and no picture is taken. DoNotOptimize keeps the compiler
  // from dropping the unused result.
  for (auto _ : state) benchmark::DoNotOptimize(DrawList(Viewpoint(meadow.Eye()), meadow.Eye()).Solid().size());
}
BENCHMARK(CullAndBatch)->Name("Draw/CullAndBatch")->Unit(benchmark::kMicrosecond);

// Reading one pixel waits for the picture, so this measures the graphics device too.
void DrawFrames(benchmark::State& state) {
  // The exchange installs the sample count and shadow switch from the arguments and hands back the
  // old settings, which are restored at the end for later benchmarks.
  const Graphics::Settings usual =
      std::exchange(Graphics::Quality(), {static_cast<int>(state.range(0)), state.range(1) != 0});
  const Rect onePixel{0, 0, 1, 1};
  // One picture before the loop keeps the cost of the first frame under the new settings out of
  // the timing.
  Graphics::Screenshot(onePixel);
  for (auto _ : state) Graphics::Screenshot(onePixel);
  // Read after the loop, so these are counts from the latest frame, not sums over the passes.
  state.counters["draws"] = Graphics::FrameStatistics().draws;
  state.counters["triangles"] = Graphics::FrameStatistics().triangles;
  Graphics::Quality() = usual;
}

void WholeFrame(benchmark::State& state) {
  const OffScreen screen;
  const Meadow meadow;
  DrawFrames(state);
}
// Real time is used because waiting for the graphics device takes little processor time.
BENCHMARK(WholeFrame)
    ->Name("Draw/Meadow")
    ->ArgNames({"samples", "shadows"})
    ->Args({4, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void DrawTown(benchmark::State& state) {
  MountSandboxAssets();
  const OffScreen screen;
  const Ref<Node> town = Assets::Load<Template>("Maps/town")->Instantiate();
  DrawFrames(state);
  // The Ref alone is not relied on to remove the town; it is destroyed explicitly while the
  // off-screen target still exists.
  town->Destroy();
}
BENCHMARK(DrawTown)
    ->Name("Draw/Town")
    ->ArgNames({"samples", "shadows"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
