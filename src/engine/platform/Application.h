// The running program: which kind of machine it believes it is on, its folders, and its pausing and quitting.
#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"

namespace kelm {

enum class PlatformKind { Desktop, Android, Ios };

namespace Application {

PlatformKind Platform();
void SetPlatform(PlatformKind platform);  // lets the phone branches run here, against a stand-in native layer
bool IsMobile();

const std::vector<std::string>& CommandLine();  // the program's name first
void SetCommandLine(std::vector<std::string> arguments);

// Folders have no trailing slash. The writable ones follow the XDG rules and are made on first use.
std::string ExecutablePath();
std::string PackageFolder();  // read-only: what was shipped with the program
void SetPackageFolder(std::string folder);
std::string DataFolder();
std::string ConfigFolder();
std::string CacheFolder();

// Moves the writable folders under `home`.
void SetHome(const std::string& home);
bool HasOwnHome();

// Keeps this run away from the user's own things: the writable folders move under `home`, the keyring is left alone,
// no browser is opened and no sound device is used. Call it before anything else.
void Isolate(const std::string& home);
bool IsIsolated();

// Paused means minimised or sent to the background. On the desktop the frames go on, so that connections stay alive.
bool IsPaused();
void SetPaused(bool paused);
Signal<bool>& PauseChanged();

bool HasFocus();
void SetFocus(bool focused);
Signal<bool>& FocusChanged();

// Ends the outer loop after this frame; Quitting fires then.
void Quit(int exitCode = 0);
bool IsQuitRequested();
int ExitCode();
Signal<>& Quitting();

int TargetFrameRate();  // 0 follows the display
void SetTargetFrameRate(int framesPerSecond);

// While a loading bar is up, a frame mostly looks whether the loads on other threads are done, and waiting for the
// display's beat only delays their results. Unpaced, the outer loop starts the next frame at once. The clock stays
// the real one, so pauses, timers and tweens last as long either way.
bool IsUnpaced();
void SetUnpaced(bool unpaced);

}  // namespace Application
}  // namespace kelm
