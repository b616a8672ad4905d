// The dearest frame of logic while the player walks into a crowd (Enter/Crowd/300), and while each window of the
// window table opens in turn (Windows/Open, whose label names the worst). A frame here is the client's and the
// sandbox's together, without drawing. Each starts a client of its own, in a process of its own: what the other
// benchmarks have loaded or mounted would change what these load. Reading and decoding keep their threads, as in the
// real program, so the frames do not count them.
#include <benchmark/benchmark.h>

#include "base/Fault.h"
#include "base/Format.h"
#include "base/LogRepeats.h"
#include "bench/BenchClient.h"
#include "bench/Probe.h"
#include "bench/WindowTour.h"
#include "bench/WorstFrame.h"
#include "features/settings/SettingData.h"
#include "resources/Background.h"
#include "sandbox/server/SandboxWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/windows/WindowTable.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr Vec3 kFieldPoint{60, 0, 52};
// After the last body has come: the loading screen goes, the plates show and the strolls begin.
constexpr float kAfterArrival = 2;
// Long enough for a fade-in, and for the replies to what a window asks when it opens.
constexpr float kWindowLook = 0.6f;
constexpr float kWindowPatience = 5;

bool HasArrived(int map, int crowd) {
  const SceneMgr& scene = SceneMgr::Inst();
  if (scene.m_sceneID != map || !scene.IsLoadComplete()) return false;
  const auto others = ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER);
  return others.Count() >= crowd && !others.Exists([](const Ref<Actor>& actor) { return !actor->GetAnimator(); });
}

void Travel(SandboxWorld& world, int map, Vec3 point, int crowd, WorstFrame& frames) {
  world.crowd = crowd;
  world.Transfer(map, point);
  // Bodies come through the load queue, one after another.
  const float patience = 10 + static_cast<float>(crowd);
  if (!frames.RunUntil([&] { return HasArrived(map, crowd); }, patience)) Fail("map {} never filled", map);
}

// Three trips into the field, the first of them cold, and back to the town, which is not measured.
PROBE(EnterCrowd) {
  BackgroundThreads::onSimulatedClock = true;
  constexpr int kCrowd = 300;
  constexpr int kTrips = 3;
  SandboxWorld& world = SandboxWorld::Of(BenchClient::Get().server);
  world.Clear();
  SettingData::Inst().sameScreenNumber = kCrowd;
  const Vec3 home = world.PlayerPosition();
  WorstFrame entering;
  for (int trip = 0; trip < kTrips; ++trip) {
    Travel(world, kField, kFieldPoint, kCrowd, entering);
    entering.RunSeconds(kAfterArrival);
    WorstFrame back;
    Travel(world, kTown, home, 0, back);
  }
  report.Add("worst_logic_ms", entering.logicMs);
  report.Add("worst_wall_ms", entering.wallMs);
  report.Add("frames", entering.frames / kTrips);
}

void EnterCrowd(benchmark::State& state) {
  for (auto _ : state) Probe::Run("EnterCrowd", state);
}
BENCHMARK(EnterCrowd)->Name("Enter/Crowd/300")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Each is opened once, cold.
PROBE(OpenEachWindow) {
  BackgroundThreads::onSimulatedClock = true;
  BenchClient::Get();
  const UIMgr& windows = UIMgr::Inst();
  WorstFrame all;
  std::string worstWindow;
  int tried = 0;
  int opened = 0;
  std::string shut;
  // A window that logs an error while it opens may stand on the screen, but it has not opened with what it shows.
  int errors = 0;
  const LogSink counter([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  const auto open = [&](WinID id) {
    ++tried;
    WorstFrame frames;
    const int errorsBefore = errors;
    Guarded("opening a window", [&] { OpenWithWhatItShows(id); });
    const bool shown = frames.RunUntil([&] { return !windows.IsLoading() && windows.GetWinShow(id); }, kWindowPatience);
    frames.RunSeconds(kWindowLook);
    FlushLog();
    const bool whole = shown && errors == errorsBefore;
    opened += whole;
    if (!whole) shut += Format(" {0}", id);
    if (frames.logicMs > all.logicMs) worstWindow = Format("{0}", id);
    all.logicMs = std::max(all.logicMs, frames.logicMs);
    all.wallMs = std::max(all.wallMs, frames.wallMs);
  };
  TourTheWindows(open, [] {
    WorstFrame closing;
    closing.RunSeconds(kWindowLook);
  });
  report.Add("worst_logic_ms", all.logicMs);
  report.Add("worst_wall_ms", all.wallMs);
  report.Add("tried", tried);
  // Those that stay shut or log an error are named in the label.
  report.Add("opened", opened);
  report.Label("worst: " + worstWindow + (shut.empty() ? "" : "; shut:" + shut));
}

void OpenEachWindow(benchmark::State& state) {
  for (auto _ : state) Probe::Run("OpenEachWindow", state);
}
BENCHMARK(OpenEachWindow)->Name("Windows/Open")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
