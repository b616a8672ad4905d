/*
 * Turns the command line into settings, sets up the process in a fixed order and runs the game
 * loop to its exit code. Main parses first: window, folder and login choices land in an Options
 * value, while the other switches write straight into the static members of GlobalSettings and
 * ServiceSettings. Run then chooses the folders, opens the log, builds the loop and launches the
 * game, since each of these relies on those before it. Routines started on the game before the
 * loop runs do the unattended work, such as the screenshot.
 */
#include "app/ClientProgram.h"

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ScriptKey.h"
#include "base/Fault.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/ErrorReporter.h"
#include "core/GlobalSettings.h"
#include "core/LogFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "login/AutoLogin.h"
#include "login/sdk/ServiceSettings.h"
#include "resources/Background.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;

// A load reads a file, or fetches one within its own time-out.
constexpr auto kLoadsPatience = 30s;

// Only what Run itself needs is kept here. Describe binds the parser to these fields by reference,
// so the object must outlive the parse.
struct Options {
  WindowOptions window;
  std::string package;
  std::string home;
  std::string data;
  std::string token;
  std::string screenshot;
  float screenshotAfter = 3;
  AutoLogin autoLogin;
};

// Splits at the last colon, so "a:b:7000" gives host "a:b" and port 7000. "host", ":7000",
// "host:0" and "host:65536" are refused. The settings are written only after the check, and the
// error thrown reaches the parser, which ends the program with a message.
void ChooseLoginServer(const std::string& address) {
  const size_t colon = address.rfind(':');
  const auto port = colon == address.npos || colon == 0 ? std::nullopt : ParseInt(address.substr(colon + 1));
  if (!port || *port < 1 || *port > UINT16_MAX) throw CLI::ValidationError("--login-server", "expected host:port");
  GlobalSettings::chosenLoginHost = address.substr(0, colon);
  GlobalSettings::chosenLoginPort = static_cast<uint16_t>(*port);
}

void Describe(CLI::App& cli, Options& options) {
  WindowOptions& window = options.window;
  // An explicit size also turns fitScreen off: "1280,720" gives a size of 1280 by 720 with
  // fitScreen false.
  const auto setSize = [&window](std::pair<int, int> size) {
    window.size = {size.first, size.second};
    window.fitScreen = false;
  };
  cli.add_option("token", options.token, "The login token, as a launcher passes it");
  cli.add_option("--package", options.package, "The folder of the shipped content")->check(CLI::ExistingDirectory);
  CLI::Option* data = cli.add_option("--data", options.data, "Keep settings and downloads in this folder");
  // The two exclude each other because Run gives each its own call, Isolate or SetHome, and both
  // choose where the data lives.
  cli.add_option("--home", options.home, "Like --data, and use no keyring, browser or sound")->excludes(data);
  cli.add_option_function<std::string>("--login-server", &ChooseLoginServer, "Log in at this host:port");
  // The comma splits the text into the pair, and the range is checked for both numbers.
  cli.add_option_function<std::pair<int, int>>("--size", setSize, "The window's width and height")
      ->delimiter(',')
      ->check(CLI::Range(1, 16384));
  cli.add_flag_callback("--offscreen", [&window] { window.mode = DisplayMode::OffScreen; }, "Draw without a display");
  CLI::Option* headless =
      cli.add_flag_callback("--headless", [&window] { window.mode = DisplayMode::Headless; }, "Do not draw");
  // Headless draws nothing, so there would be no picture to save.
  CLI::Option* screenshot =
      cli.add_option("--screenshot", options.screenshot, "Save the screen as this PNG file, and quit")
          ->excludes(headless);
  cli.add_option("--after", options.screenshotAfter, "The seconds before the screenshot")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber)
      ->needs(screenshot);
  AutoLogin& autoLogin = options.autoLogin;
  CLI::Option* account = cli.add_option("--account", autoLogin.account, "Log in under this account by itself");
  // The needs form a chain: --quit-in-world requires --enter, which requires --account.
  CLI::Option* enter = cli.add_flag("--enter", autoLogin.enter,
                                    "Then play on the first server, as the account's first role, or as a new one "
                                    "named after the account if it has none")
                           ->needs(account);
  cli.add_flag("--quit-in-world", autoLogin.quitInWorld, "Then quit, with success, once in the world")->needs(enter);
  cli.add_option("--channel", GlobalSettings::platformType, "The sales channel");
  cli.add_option("--scrambling-byte", GlobalSettings::scramblingByte, "The byte that the servers scramble with");
  cli.add_option("--log-level", GlobalSettings::logLevel, "1 errors, 2 warnings too, 3 all")->check(CLI::Range(0, 3));
  cli.add_option("--log-endpoint", GlobalSettings::logEndpoint, "Send error reports to this host:port");
  cli.add_flag("--developer", GlobalSettings::ShowLoginChange, "Show the server switch and the game master's tools");
  cli.add_option("--script-key", GlobalSettings::scriptPublicKey,
                 "Run downloaded scripts that this public key has signed");
  cli.add_option("--account-service", ServiceSettings::accountService, "The publisher's account service");
  cli.add_option("--account-token", ServiceSettings::accountServiceToken, "Its access token");
  cli.add_option("--voice-service", ServiceSettings::voiceService, "Where the desktop voice kit hears others");
  cli.add_option("--log-upload-host", ServiceSettings::logUploadHost, "The host of the log service");
  cli.add_option("--log-upload-secret", ServiceSettings::logSigningSecret, "What reports to it are signed with");
  // A value on the command line wins over the file: with `log-level = 3` in the file and
  // --log-level 1 typed, the level is 1.
  cli.set_config("--settings", "", "Read options from this file, one `name = value` a line");
}

// The path is taken by value because the routine is suspended while it waits and must own its
// copy. A failed capture, encoding or write is logged by the guard and turns into a failing exit
// code.
Routine PhotographAndQuit(std::string file, float seconds) {
  co_await WaitRealSeconds(seconds);
  const bool saved = Guarded("screenshot", [&] { Files::WriteAtomically(file, Graphics::Screenshot()->EncodePng()); });
  Application::Quit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Locals are destroyed in reverse order, so the game reference goes before the loop, and the log
// file closes last of these.
int Run(const std::string& program, const Options& options) {
  // The folders must be set before the log file is opened, since its path comes from DataFolder().
  if (!options.home.empty()) Application::Isolate(options.home);
  if (!options.data.empty()) Application::SetHome(options.data);
  if (!options.package.empty()) Application::SetPackageFolder(options.package);
  const LogFile logFile(Application::DataFolder() + "/kelm.log");
  // The desktop login expects the token as the one argument, so our own options are left out.
  Application::SetCommandLine(options.token.empty() ? std::vector{program} : std::vector{program, options.token});

  std::optional<ErrorReporter> reporter;
  if (!GlobalSettings::logEndpoint.empty()) {
    // A reporter that cannot be built costs only the reports; the optional stays unset and the
    // game still starts.
    Guarded("error reports are off", [&] { reporter.emplace(GlobalSettings::logEndpoint); });
  }

  MainLoop loop(options.window);
  Ref<Game> game;
  try {
    game = Game::Launch();
  } catch (const std::exception& error) {
    // Without its start scene the game has no window of its own to say so in.
    LogError("Kelm cannot run: {}", error.what());
    // Off the desktop this is null, and the log line above is all that remains. The format adds
    // the full stop, so error texts should come without one.
    if (HostWindow* window = HostWindow::OnDesktop()) {
      window->ShowError("Kelm cannot start", fmt::format("{}.\n\nPlease install the game again.", error.what()));
    }
    return EXIT_FAILURE;
  }
  if (!options.screenshot.empty()) game->StartRoutine(PhotographAndQuit(options.screenshot, options.screenshotAfter));
  if (!options.autoLogin.account.empty()) {
    // The options are const, so a copy takes the derived flag: --headless makes it unattended,
    // --offscreen does not.
    AutoLogin steps = options.autoLogin;
    steps.unattended = options.window.mode == DisplayMode::Headless;
    game->StartRoutine(AutoLogin::Run(std::move(steps)));
  }
  // The code is kept aside while loads are awaited; running out of patience is logged but does not
  // change it.
  const int exitCode = loop.Run();
  // A run may end while the start-up still loads, as an unattended one does at a refusal.
  if (!BackgroundThreads::AwaitAll(kLoadsPatience)) LogError("Kelm ends while loads of its own still run");
  return exitCode;
}

}  // namespace

int ClientProgram::Main(int argc, char** argv) {
  CLI::App cli("Kelm, the client of an online role-playing game");
  Options options;
  Describe(cli, options);
  // The macro returns from Main by itself on a bad option or on --help, so nothing below runs
  // then.
  CLI11_PARSE(cli, argc, argv);

  // Starts as a failure because the guard swallows what Run throws, and the assignment is then
  // never reached.
  int exitCode = EXIT_FAILURE;
  Guarded("Kelm cannot run", [&] { exitCode = Run(argv[0], options); });
  return exitCode;
}

}  // namespace kelm
