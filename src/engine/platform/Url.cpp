/*
 * Escapes text for use in an address, trims addresses for the log and opens them. Open first
 * checks the address, then hands it to the chosen opener if there is one; failing that it starts
 * the desktop's program, except in an isolated run. What it logs goes through ForLog.
 */
#include "engine/platform/Url.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "base/Fault.h"
#include "engine/platform/Application.h"

namespace kelm::Url {
namespace {

constexpr char kDesktopOpener[] = "xdg-open";

// Empty until SetOpener is called; setting an empty function brings the desktop's opener back.
std::function<void(const std::string&)> chosenOpener;

bool IsUnreserved(char c) {
  const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alphanumeric || std::string_view("-._~").find(c) != std::string_view::npos;
}

// Addresses come from servers, and the desktop's opener would just as well run a local file.
bool MayOpen(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  // Compared as unsigned, so that the bytes of UTF-8 letters, negative where char is signed, do
  // not count as control characters.
  const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
  return printable && (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:"));
}

bool OpenOnDesktop(std::string url) {
  // The argument list wants writable text, hence the copies. No shell is started here to split it:
  // the address arrives as one argument.
  std::string program = kDesktopOpener;
  char* arguments[] = {program.data(), url.data(), nullptr};
  // The browser outlives us and must not keep our connections open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, kDesktopOpener, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    LogError("Cannot start {} for {}: {}", kDesktopOpener, ForLog(url), std::strerror(error));
    return false;
  }
  // An ended child stays in the process table until it is waited for. A thread of its own does
  // that, so the caller is not held up.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Each byte is escaped by itself: a space gives %20, and an e with an acute accent in UTF-8
      // gives %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string ForLog(std::string_view url) {
  // Also cut at a line break, so that one address stays on one line of the log.
  std::string plain(url.substr(0, url.find_first_of("?#\r\n")));
  const size_t schemeEnd = plain.find("://");
  const size_t hostStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
  const size_t userEnd = plain.rfind('@', plain.find('/', hostStart));
  if (userEnd != std::string::npos && userEnd >= hostStart) plain.erase(hostStart, userEnd + 1 - hostStart);
  return plain;
}

bool Open(const std::string& url) {
  if (!MayOpen(url)) {
    LogError("Refused to open {}: it is not a web address", ForLog(url));
    return false;
  }
  // An isolated run reports success without opening anything.
  if (!chosenOpener) return Application::IsIsolated() || OpenOnDesktop(url);
  chosenOpener(url);
  return true;
}

void SetOpener(std::function<void(const std::string& url)> opener) { chosenOpener = std::move(opener); }

}  // namespace kelm::Url
