// StartUp/ToLogin: the real program, headless and on the real clock, from the moment its process is started to the
// end of the first frame that shows the login window. The sandbox's servers start in the same process first; their
// time is left out, and so are the start-up's fixed pauses, which no speed of ours can shorten.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bench/Probe.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/FrameLoop.h"
#include "hud/loading/LoadingMgr.h"
#include "login/sdk/Channel.h"
#include "sandbox/server/ResourceService.h"
#include "tests/support/Folders.h"
#include "tests/support/Resources.h"
#include "tests/support/TestServer.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneLoadAndProgress.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// The start-up's own pauses, in the order that they come: after the version list, after the update, after the
// modules are made, before the login scene is asked for, and once the scene's loading bar is full.
constexpr double kPauseAfterVersionList = 0.1;
constexpr double kPauseAfterUpdate = 0.1;
constexpr double kPauseBeforeLoginScene = 0.5;
constexpr double kPauseAfterFullBar = 0.1;
constexpr double kPauses = kPauseAfterVersionList + kPauseAfterUpdate + kPauseBeforeLoginScene + kPauseAfterFullBar;
// Before that last pause, the bar creeps to its end by a hundredth a frame, however soon the scene is ready.
constexpr float kBarCreep = 0.01f;

double loginShownAt = 0;
double busySeconds = 0;
double creepSeconds = 0;
int frames = 0;

void TimeTheCreep() {
  static double lastFrameAt = Probe::SteadySeconds();
  static float lastBar = 0;
  const double now = Probe::SteadySeconds();
  const Ref<SceneLoadAndProgress> load = SceneMgr::Inst().sceneLoad;
  const float bar = LoadingMgr::Inst().Progress();
  if (load && !load->isEnd && std::abs(bar - lastBar - kBarCreep) < 1e-4f) creepSeconds += now - lastFrameAt;
  lastBar = bar;
  lastFrameAt = now;
}

void WatchForLoginWindow() {
  ++frames;
  TimeTheCreep();
  const SceneMgr& scene = SceneMgr::Inst();
  if (loginShownAt != 0 || !scene.isInLoginScene() || !scene.IsLoadComplete()) return;
  if (!UIMgr::Inst().GetWinShow(WinID::UILogin)) return;
  loginShownAt = Probe::SteadySeconds();
  busySeconds = Probe::ThreadSeconds();
  Application::Quit();
}

PROBE(StartUp) {
  const double serversFrom = Probe::SteadySeconds();
  const double serversBusyFrom = Probe::ThreadSeconds();
  HttpServer http;
  TestServer server;
  ResourceService::Serve(http, BuildFolder() / "content/service", ResourceService::kCurrent, server.Ports());
  GlobalSettings::platformType = Channel::kDeveloper;
  GlobalSettings::chosenLoginHost = SandboxServer::kHost;
  GlobalSettings::chosenLoginPort = server.Port(NetConnectType::NET_CONNECT_LOGIN_SERVER);
  UsePackage(BuildFolder() / "content/package", ResourceService::UrlList(http.Url()));
  report.Add("probe_began_at", serversFrom);
  report.Add("servers_s", Probe::SteadySeconds() - serversFrom);
  const double serversBusy = Probe::ThreadSeconds() - serversBusyFrom;

  MainLoop loop({.mode = DisplayMode::Headless});
  FrameLoop::At(FramePhase::EndOfFrame) += &WatchForLoginWindow;
  Game::Launch();
  loop.Run();
  if (loginShownAt == 0) throw std::runtime_error("the login window never showed");
  report.Add("login_shown_at", loginShownAt);
  report.Add("main_thread_busy_s", busySeconds - serversBusy);
  report.Add("frames", frames);
  report.Add("bar_creep_s", creepSeconds);
}

void ToLogin(benchmark::State& state) {
  for (auto _ : state) {
    const Probe::Report report = Probe::Run("StartUp", state);
    if (report.Figures().IsEmpty()) return;
    const auto figure = [&](const char* name) { return report.Figures().GetOr(name); };
    const double wall = figure("login_shown_at") - figure("spawned_at") - figure("servers_s");
    state.counters["wall_s"] = wall;
    // Of that, the time before the program's own code runs: loading it, and its static constructors.
    state.counters["exec_s"] = figure("probe_began_at") - figure("spawned_at");
    const double pauses = kPauses + figure("bar_creep_s");
    state.counters["pauses_s"] = pauses;
    state.counters["to_login_s"] = wall - pauses;
  }
}
// A busy machine slows one run more than another, so the median of three is the figure.
BENCHMARK(ToLogin)
    ->Name("StartUp/ToLogin")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
