// The client's program: reads the command line, opens the window and runs the game until it quits.
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "base/Fault.h"
#include "core/ErrorReporter.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"

namespace kelm {
namespace {

struct Options {
  WindowOptions window;
  std::string package;
  std::string home;
  std::string token;
};

void Describe(CLI::App& cli, Options& options) {
  WindowOptions& window = options.window;
  const auto setSize = [&window](std::pair<int, int> size) { window.size = {size.first, size.second}; };
  cli.add_option("token", options.token, "The login token, as a launcher passes it");
  cli.add_option("--package", options.package, "The folder of the shipped content")->check(CLI::ExistingDirectory);
  cli.add_option("--home", options.home, "Keep settings and downloads here, and use no keyring, browser or sound");
  cli.add_option_function<std::pair<int, int>>("--size", setSize, "The window's width and height")
      ->check(CLI::Range(1, 16384));
  cli.add_flag_callback("--offscreen", [&window] { window.mode = DisplayMode::OffScreen; }, "Draw without a display");
  cli.add_flag_callback("--headless", [&window] { window.mode = DisplayMode::Headless; }, "Do not draw");
  cli.add_option("--channel", GlobalSettings::platformType, "The sales channel");
  cli.add_option("--scrambling-byte", GlobalSettings::scramblingByte, "The byte that the servers scramble with");
  cli.add_option("--log-level", GlobalSettings::logLevel, "1 errors, 2 warnings too, 3 all")->check(CLI::Range(0, 3));
  cli.add_option("--log-endpoint", GlobalSettings::logEndpoint, "Send error reports to this host:port");
  cli.add_flag("--developer", GlobalSettings::ShowLoginChange, "Show the server switch and the game master's tools");
}

int Run(const std::string& program, const Options& options) {
  if (!options.home.empty()) Application::Isolate(options.home);
  if (!options.package.empty()) Application::SetPackageFolder(options.package);
  // The desktop login expects the token as the one argument, so our own options are left out.
  Application::SetCommandLine(options.token.empty() ? std::vector{program} : std::vector{program, options.token});

  std::optional<ErrorReporter> reporter;
  if (!GlobalSettings::logEndpoint.empty()) {
    Guarded("error reports are off", [&] { reporter.emplace(GlobalSettings::logEndpoint); });
  }

  MainLoop loop(options.window);
  Game::Launch();
  return loop.Run();
}

}  // namespace
}  // namespace kelm

int main(int argc, char** argv) {
  CLI::App cli("Kelm, the client of an online role-playing game");
  kelm::Options options;
  kelm::Describe(cli, options);
  CLI11_PARSE(cli, argc, argv);

  int exitCode = EXIT_FAILURE;
  kelm::Guarded("Kelm cannot run", [&] { exitCode = kelm::Run(argv[0], options); });
  return exitCode;
}
