/*
 * Carries a measurement out in a second process of the same program and brings its figures back
 * through a text file. Register fills a table of bodies; Run starts the program again with the
 * flag, a body's name and a file path, and waits for it to end. In the child, RunIfAsked finds the
 * body, writes its report to that path and exits. The parent then reads the file and copies the
 * figures to the benchmark's counters.
 */
#include "bench/Probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "base/Fault.h"
#include "base/Text.h"
#include "tests/support/Folders.h"

extern char** environ;

namespace kelm::Probe {
namespace {

constexpr std::string_view kFlag = "--probe";
constexpr std::string_view kLabelKey = "label";

// PROBE registers from static initialisers, whose order across source files is not fixed, so the
// table is built at its first use.
Dict<std::string, Body>& Bodies() {
  static Dict<std::string, Body> bodies;
  return bodies;
}

// Read splits each line at its first space, so a figure's name must hold no space and must not be
// "label". A label may hold spaces.
void Write(const Report& report, const std::string& file) {
  std::ofstream out(file);
  for (const auto& [name, value] : report.Figures()) out << name << ' ' << fmt::format("{:.6f}", value) << '\n';
  if (!report.LabelText().empty()) out << kLabelKey << ' ' << report.LabelText() << '\n';
}

std::optional<Report> Read(const std::string& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Report report;
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    if (space == line.npos) continue;
    const std::string key = line.substr(0, space);
    const std::string rest = line.substr(space + 1);
    if (key == kLabelKey) {
      report.Label(rest);
    } else if (const auto value = ParseDouble(rest)) {
      report.Add(key, *value);
    }
  }
  return report;
}

bool Spawn(const std::string& name, const std::string& file) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const char* arguments[] = {program.c_str(), kFlag.data(), name.c_str(), file.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's log lines would break up the table of results.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // A child that a signal killed counts as failed too, and waitpid is reached only when a child
  // was started.
  return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The kernel gives these fields in kB, so 2048 becomes 2. A field that is not found gives 0.
double ReadStatus(std::string_view field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(field)) continue;
    std::istringstream numbers(line.substr(field.size()));
    double kilobytes = 0;
    numbers >> kilobytes;
    return kilobytes / 1024;
  }
  return 0;
}

}  // namespace

bool Register(const std::string& name, Body body) {
  Bodies().Set(name, body);
  return true;
}

void RunIfAsked(int argc, char** argv) {
  if (argc != 4 || argv[1] != kFlag) return;
  // Success is set only after the report is written, so a body that throws makes Spawn return
  // false.
  int exitCode = EXIT_FAILURE;
  if (const Body body = Bodies().GetOr(argv[2])) {
    Report report;
    try {
      body(report);
      Write(report, argv[3]);
      exitCode = EXIT_SUCCESS;
    } catch (const std::exception& fault) {
      fmt::print(stderr, "the probe {} failed: {}\n", argv[2], fault.what());
    }
  } else {
    fmt::print(stderr, "no probe is called {}\n", argv[2]);
  }
  // The client and its servers are still up, and they need not be taken down in order.
  std::fflush(nullptr);
  // _exit flushes no stdio buffers, hence the flush just before it.
  _exit(exitCode);
}

Report Run(const std::string& name, benchmark::State& state) {
  const std::string file = (ScratchFolder() / ("probe-" + name)).string();
  // A file left by an earlier run could otherwise pass for this child's report.
  std::filesystem::remove(file);
  const double spawnedAt = SteadySeconds();
  std::optional<Report> report;
  if (Spawn(name, file)) report = Read(file);
  if (!report) {
    // The empty report returned here is how a caller can tell failure, since a successful one
    // holds at least spawned_at.
    state.SkipWithError(fmt::format("the probe {} failed", name).c_str());
    return {};
  }
  report->Add("spawned_at", spawnedAt);
  for (const auto& [figure, value] : report->Figures()) {
    // Moments are for the caller to turn into spans.
    if (!figure.ends_with("_at")) state.counters[figure] = value;
  }
  if (!report->LabelText().empty()) state.SetLabel(report->LabelText());
  return *report;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PeakMegabytes() { return ReadStatus("VmHWM:"); }

double ResidentMegabytes() { return ReadStatus("VmRSS:"); }

}  // namespace kelm::Probe
