// What a crowd costs each frame: posing it, finding the ground under it, and loading its models.
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

// Destroys its node at the end of a benchmark.
struct Stage {
  Stage() {
    SimulateEngine();
    MountSandboxAssets();
  }
  ~Stage() { root->Destroy(); }

  // Member initialisers run before the constructor's body, so this node is created ahead of
  // SimulateEngine and MountSandboxAssets.
  Ref<Node> root = Node::Create("stage");
};

void AnimateFigures(benchmark::State& state) {
  const Stage stage;
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Node> figure = Assets::Load<Model>("Model/player/warrior")->Instantiate(stage.root);
    // Starts each figure further along, at 0, 0.37, 0.74 and so on, so that the crowd does not run
    // in step.
    figure->GetComponent<Animator>()->Play("run", 0, i * 0.37f);
  }
  for (auto _ : state) RunFrames();
}
BENCHMARK(AnimateFigures)->Name("Animate/Figures")->Arg(300)->Unit(benchmark::kMicrosecond);

// Stacks the widgets upwards, 2 apart, so 5000 of them end at a height of 9998. A count of 0 adds
// none, which gives FindGround its baseline.
void AddWidgets(const Ref<Node>& parent, int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<Node> node = Node::Create("widget", parent);
    // FindGround's mask names the ground layer alone, so these colliders are there to be passed
    // over.
    node->SetLayer(Layer::kUI);
    node->SetLocalY(i * 2.0f);
    node->AddComponent<BoxCollider>();
  }
}

// The argument is the number of hit areas in the interface, which should not matter.
void FindGround(benchmark::State& state) {
  const Stage stage;
  Assets::Load<Model>("Scene/glade")->Instantiate(stage.root);
  AddWidgets(stage.root, state.range(0));
  float heading = 0;
  for (auto _ : state) {
    // The heading moves on by 7 before each ray, so successive rays start from different points of
    // a ring, 3 above its plane, and look down.
    const Ray ray(HeadingDirection(heading += 7) * 12.0f + kUp * 3.0f, kDown);
    benchmark::DoNotOptimize(Physics::Raycast(ray, 8, Layer::Mask(Layer::kGround)));
  }
}
BENCHMARK(FindGround)->Name("Ray/Ground")->Arg(0)->Arg(5000);

void PickWidget(benchmark::State& state) {
  const Stage stage;
  AddWidgets(stage.root, state.range(0));
  // The ray starts at height 40, level with widget 20 (20 * 2), and no layer mask is given here.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{0, 40, -10}, kForward}));
}
BENCHMARK(PickWidget)->Name("Ray/Widgets")->Arg(5000)->Unit(benchmark::kMicrosecond);

void LoadModel(benchmark::State& state, const char* path) {
  const Stage stage;
  for (auto _ : state) {
    // Drops the model first, so that each pass loads it anew instead of finding the one from the
    // pass before.
    Assets::Forget(path);
    benchmark::DoNotOptimize(Assets::Find(path));
  }
}
// The case name is left empty because Name replaces the whole generated name.
BENCHMARK_CAPTURE(LoadModel, , "Model/player/warrior")->Name("Model/Load/Figure")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadModel, , "Animation/Human")->Name("Model/Load/Clips")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadModel, , "Scene/glade")->Name("Model/Load/Map")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
