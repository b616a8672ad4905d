// Frame/Nodes/N: an idle frame should cost the same however many idle nodes there are.
#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

class Idle : public Component {
  void OnShown() override {}
};

void IdleFrame(benchmark::State& state) {
  SimulateEngine();
  const Ref<Node> root = Node::Create("root");
  for (int i = 0; i < state.range(); ++i) Node::Create("idle", root)->AddComponent<Idle>();
  RunFrames();
  for (auto _ : state) RunFrames();
  root->Destroy();
}
BENCHMARK(IdleFrame)->Name("Frame/Nodes")->Arg(100)->Arg(10000);

}  // namespace
}  // namespace kelm
