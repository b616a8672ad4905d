// kelm-sandbox: the stand-in servers as a program, on loopback only. It runs until it is interrupted.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/Fault.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "sandbox/server/AccountService.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/ResourceService.h"
#include "sandbox/server/SandboxGuides.h"
#include "sandbox/server/SandboxLog.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/VoiceRelay.h"

namespace kelm {
namespace {

using enum NetConnectType;

// How long the loop in Serve sleeps between pumps, and so about the longest that a request waits
// on an idle server. It is no measure of time: the loop passes on the seconds that have really
// gone by.
constexpr std::chrono::milliseconds kPumpInterval{5};

struct Options {
  SandboxPorts ports = kUsualPorts;
  uint16_t httpPort = HttpServer::kUsualPort;
  std::string content = std::filesystem::path(Application::PackageFolder()).parent_path() / "service";
  std::string version = ResourceService::kCurrent;
  int crowd = 0;
  uint32_t camp = 0;
  std::string data;
  std::string log;
  bool fresh = false;
  LineFaults faults;
};

// A signal handler may portably write little more than a volatile sig_atomic_t, so the handler
// only sets this and the loop in Serve does the stopping.
volatile std::sig_atomic_t stopRequested = 0;

// The parser keeps references to the fields of `options`, so these must stay where they are until
// the arguments are parsed.
void Describe(CLI::App& cli, Options& options) {
  // Holds for the options added after it, whose help then shows the present value as the default,
  // until it is switched off below.
  cli.option_defaults()->always_capture_default();
  cli.add_option("--login-port", options.ports.login, "For this and the other ports, 0 takes any free one");
  cli.add_option("--zone-port", options.ports.zone);
  cli.add_option("--game-port", options.ports.game);
  cli.add_option("--http-port", options.httpPort);
  cli.add_option("--content", options.content, "The folder that the packer has published into");
  CLI::Option* data =
      cli.add_option("--data", options.data, "Keep the world in this folder, and carry on with what it holds");
  cli.add_flag("--fresh", options.fresh, "Start a new world in the --data folder, forgetting the one it holds")
      ->needs(data);
  cli.add_option("--log", options.log,
                 "Keep the log in this file, within 32 MB and one older file, and not on the standard error");
  cli.add_option("--crowd", options.crowd, "How many more players stroll about on every map")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--camp", options.camp, "The camp that new roles join, 1 or 2; 0 for none")->check(CLI::Range(0, 2));
  cli.add_option("--version", options.version, "Which version of the content to offer")
      ->check(CLI::IsMember({ResourceService::kCurrent, ResourceService::kNewer}));
  cli.option_defaults()->always_capture_default(false);
  // Goes straight into the global setting and not through Options, so it is in force before Serve
  // builds the server.
  cli.add_option("--scrambling-byte", GlobalSettings::scramblingByte, "Must equal the client's");
  cli.add_option("--split", options.faults.bytesPerPump, "Send at most this many bytes at a time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--delay", options.faults.delay, "Hold every reply back for this many seconds")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--cut-after", options.faults.cutAfter, "Reset each connection once it has been sent this many bytes");
}

void Serve(const Options& options, const SandboxLog& log) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });

  SandboxServer server(options.ports);
  server.faults = options.faults;
  PackedContent::folder = std::filesystem::path(Application::PackageFolder()).parent_path() / "assets";
  PackedContent::LoadTables();
  if (!options.data.empty()) server.KeepIn(options.data, options.fresh);
  SandboxWorld::Of(server).crowd = options.crowd;
  // Set on every start, also when a kept world was loaded: the record of Accounts holds the
  // accounts and the last role number, not these switches, which start out off.
  server.State<Accounts>().campOfNewRoles = options.camp;
  server.State<Accounts>().newRolesTakeTheTrial = true;
  server.State<Accounts>().newRolesSeeThePlots = true;
  server.State<Accounts>().newRolesWearTheirGear = true;
  server.State<Accounts>().legendSalesStart = true;
  server.State<Accounts>().loginsAreGreeted = true;
  server.State<SandboxGuideSetting>().newRolesAreGuided = true;
  SandboxRooms::Of(server).strangersJoin = true;
  // Built after the server, and so destroyed before it: the store below is served with a reference
  // to the server.
  HttpServer http(options.httpPort);
  // The ports are asked of the server and not of the options, where 0 stands for any free port.
  ResourceService::Serve(http, options.content, options.version, server.Ports());
  AccountService::Serve(http);
  VoiceRelay::Serve(http);
  SandboxStore::Serve(http, server);
  log.Say(fmt::format("Listening on {}: login {}, zone {}, game {}; web at {}", SandboxServer::kHost,
                      server.Port(NET_CONNECT_LOGIN_SERVER), server.Port(NET_CONNECT_ZONE_SERVER),
                      server.Port(NET_CONNECT_GAME_SERVER), http.Url()));
  log.Say(fmt::format("Payments wait for a confirmation at {}/store", http.Url()));
  log.Say(options.data.empty() ? std::string("The world lasts while the sandbox runs")
                               : fmt::format("The world is kept in {}", options.data));

  // The dates move with the pumps, so that they go on from wherever the game master's clock verb has set them.
  auto pumpedAt = std::chrono::steady_clock::now();
  while (!stopRequested) {
    std::this_thread::sleep_for(kPumpInterval);
    // Taken before the pump, so that the time a pump takes counts in the next round: after a pump
    // of 12 ms and a sleep of 5 ms, `seconds` is about 0.017.
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - pumpedAt).count();
    pumpedAt = now;
    // The clock moves first, so that whatever the pump runs reads this round's time.
    Clock::BeginFrame(static_cast<float>(seconds));
    server.Pump(seconds);
  }
}

}  // namespace
}  // namespace kelm

int main(int argc, char** argv) {
  CLI::App cli("Stand-in servers for Kelm");
  kelm::Options options;
  kelm::Describe(cli, options);
  // Returns from main on a wrong argument or on --help, before the log is made or a port is taken.
  CLI11_PARSE(cli, argc, argv);
  const kelm::SandboxLog log(options.log);
  return kelm::Guarded("the sandbox cannot run", [&] { kelm::Serve(options, log); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
