/*
 * Holds the program's global state in plain variables and answers from them: platform, command
 * line, folders, pause, focus, exit request and frame pacing. The writable folders are worked out
 * anew on each call, so SetHome also moves those asked for later, but not a path a caller has
 * kept. The setters of pause and focus fire their signal only when the value really changes. Quit
 * merely notes an exit code, which the outer loop has to ask for. Nothing here takes a lock.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/platform/Preferences.h"

namespace kelm::Application {
namespace {

namespace fs = std::filesystem;

constexpr char kFolderName[] = "kelm";

PlatformKind platformKind = PlatformKind::Desktop;
std::vector<std::string> commandLine;
std::string packageFolder;
std::string ownHome;
bool isIsolated = false;
bool isPaused = false;
bool hasFocus = true;
std::optional<int> requestedExitCode;
int targetFrameRate = 0;
bool unpaced = false;

// HOME wins when it is set and not empty, then the user's entry in the password database, and at
// last the current folder.
fs::path UserHome() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

// A home of our own beats the XDG variables. A variable counts only when it holds an absolute
// path, as the XDG rules ask: with XDG_DATA_HOME=data, DataFolder still ends up under
// ~/.local/share.
fs::path BaseFolder(const char* variable, const char* usualPlace) {
  if (HasOwnHome()) return fs::path(ownHome) / usualPlace;
  const char* chosen = std::getenv(variable);
  return chosen && chosen[0] == '/' ? fs::path(chosen) : UserHome() / usualPlace;
}

// A folder that cannot be made is reported by whoever then fails to write in it.
std::string WritableFolder(const char* variable, const char* usualPlace) {
  const fs::path base = BaseFolder(variable, usualPlace);
  std::error_code ignored;
  fs::create_directories(base, ignored);
  const fs::path folder = base / kFolderName;
  // Made apart from its parents so that only the owner can enter it from the first moment. A
  // folder that already exists keeps its rights.
  mkdir(folder.c_str(), S_IRWXU);
  return folder;
}

}  // namespace

PlatformKind Platform() { return platformKind; }
void SetPlatform(PlatformKind platform) { platformKind = platform; }
bool IsMobile() { return platformKind != PlatformKind::Desktop; }

const std::vector<std::string>& CommandLine() { return commandLine; }
void SetCommandLine(std::vector<std::string> arguments) { commandLine = std::move(arguments); }

std::string ExecutablePath() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

std::string PackageFolder() {
  if (!packageFolder.empty()) return packageFolder;
  // Two steps up from the program: /opt/kelm/bin/game gives /opt/kelm/content/package.
  return fs::path(ExecutablePath()).parent_path().parent_path() / "content/package";
}

void SetPackageFolder(std::string folder) { packageFolder = std::move(folder); }
std::string DataFolder() { return WritableFolder("XDG_DATA_HOME", ".local/share"); }
std::string ConfigFolder() { return WritableFolder("XDG_CONFIG_HOME", ".config"); }
std::string CacheFolder() { return WritableFolder("XDG_CACHE_HOME", ".cache"); }

void SetHome(const std::string& home) {
  // Made absolute at once, so that a later change of the working directory does not move the
  // folders.
  ownHome = fs::absolute(home);
  Preferences::Reload();
}

bool HasOwnHome() { return !ownHome.empty(); }

void Isolate(const std::string& home) {
  // Set before SetHome, so that the run already counts as isolated while the preferences are
  // reloaded.
  isIsolated = true;
  SetHome(home);
}

bool IsIsolated() { return isIsolated; }

bool IsPaused() { return isPaused; }

void SetPaused(bool paused) {
  if (paused == isPaused) return;
  isPaused = paused;
  // The new state is in place before the listeners run, so IsPaused agrees with what they are
  // told. They run before the save below, which therefore includes preferences they set.
  PauseChanged()(paused);
  // A program in the background may be ended without a word.
  if (paused) Preferences::Save();
}

Signal<bool>& PauseChanged() {
  static Signal<bool> signal;
  return signal;
}

bool HasFocus() { return hasFocus; }

void SetFocus(bool focused) {
  if (focused == hasFocus) return;
  hasFocus = focused;
  FocusChanged()(focused);
}

Signal<bool>& FocusChanged() {
  static Signal<bool> signal;
  return signal;
}

void Quit(int exitCode) {
  // The first request wins: after Quit(3), a Quit(0) leaves the exit code at 3.
  if (!requestedExitCode) requestedExitCode = exitCode;
}

bool IsQuitRequested() { return requestedExitCode.has_value(); }
int ExitCode() { return requestedExitCode.value_or(0); }

Signal<>& Quitting() {
  static Signal<> signal;
  return signal;
}

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 0); }

bool IsUnpaced() { return unpaced; }
void SetUnpaced(bool value) { unpaced = value; }

}  // namespace kelm::Application
