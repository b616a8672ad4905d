// A plot as it runs, frame by frame, in the main thread's processor time: ten figures that walk about while the
// camera, the screen and the plot's clock are the plot's; and plots of many steps, most of them still waiting for
// their time, whose every step ticks each fixed step.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "bench/Probe.h"
#include "bench/WorstFrame.h"
#include "engine/scene/Node.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "protocol/Plot.h"
#include "tests/support/PlotSteps.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

using ProtoBuf::EPlotStepType;
using ProtoBuf::PlotStepDB;
using ProtoBuf::PlotStepDBList;

constexpr int kWenna = 140192002;
constexpr float kNever = 100000;  // a time point that no run reaches

using plot_steps::At;
using plot_steps::Step;

// Plays the steps as the authoring tool does, without a step file.
Ref<PlotTimeLine> Play(const Ptr<PlotStepDBList>& steps) {
  const Ref<PlotTimeLine> line = Node::Create("bench-plot")->AddComponent<PlotTimeLine>();
  line->Preview = true;
  line->PreviewPlist = steps;
  line->ID = 78;
  return line;
}

Vec3 PlayerAt() { return ActorMgr::Inst().GetPlayerMain()->GetPosition(); }

// Runs frames while the plot plays, each timed by the main thread's processor time.
void Measure(benchmark::State& state, WorstFrame& frames) {
  for (auto _ : state) {
    const double from = Probe::ThreadSeconds();
    frames.RunFrame();
    state.SetIterationTime(Probe::ThreadSeconds() - from);
  }
  state.counters["worst_logic_ms"] = frames.logicMs;
}

void Figures(benchmark::State& state) {
  BenchClient::Get();
  const int figures = static_cast<int>(state.range(0));
  const Vec3 here = PlayerAt();
  auto steps = New<PlotStepDBList>();
  for (int i = 0; i < figures; ++i) {
    const Vec3 from = here + Vec3(2 + i % 5, 0, 2 + i / 5);
    PlotStepDB add = Step(EPlotStepType::ADDNPC, 0);
    add.set_EntityConfigId(kWenna);
    add.set_EntityInstId(static_cast<uint32_t>(i + 1));
    add.mutable_InitPoint() = At(from);
    add.mutable_InitEuler() = At({0, 90, 0});
    steps->Plist().Add(add);
    // Each walks back and forth for the whole run.
    PlotStepDB walk = Step(EPlotStepType::ENTITYMOVE, 0.2f);
    walk.set_EntityInstId(static_cast<uint32_t>(i + 1));
    walk.set_MoveSpeed(1);
    for (int leg = 0; leg < 40; ++leg) walk.MovePoints().Add(At(from + Vec3(leg % 2 == 0 ? 3 : 0, 0, 0)));
    steps->Plist().Add(walk);
  }
  steps->Plist().Add(Step(EPlotStepType::PLOTEND, kNever));
  const Ref<PlotTimeLine> line = Play(steps);
  WorstFrame frames;
  const bool standing = frames.RunUntil([&] { return line->EntityDict.Count() == figures; }, 10);
  frames.RunSeconds(0.5f);
  frames = {};
  if (!standing) state.SkipWithError("the figures never stood");
  Measure(state, frames);
  line->Dispose();
  RunFrames(3);
}
BENCHMARK(Figures)
    ->Name("Plot/Frame/Figures")
    ->Arg(10)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void Tick(benchmark::State& state) {
  BenchClient::Get();
  auto steps = New<PlotStepDBList>();
  for (int i = 0; i < state.range(0); ++i) steps->Plist().Add(Step(EPlotStepType::PLAYAUDIO, kNever + i));
  const Ref<PlotTimeLine> line = Play(steps);
  WorstFrame frames;
  frames.RunSeconds(0.5f);
  frames = {};
  Measure(state, frames);
  line->Dispose();
  RunFrames(3);
}
BENCHMARK(Tick)
    ->Name("Plot/Tick/Steps")
    ->Arg(50)
    ->Arg(500)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
