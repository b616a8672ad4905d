/*
 * Builds the login screen's files in memory, as a map from name to contents. Files puts a text's
 * digest both into its name and into a line of a version file, so the version file tells which
 * text is current. The address and error texts are shared, while the server list, the channel text
 * and the announcements are added once for each channel.
 */
#include "sandbox/server/LoginSite.h"

#include "base/Digest.h"
#include "engine/scene/Clock.h"

namespace kelm::LoginSite {
namespace {

// The developers', the default one, and the desktop launcher's.
constexpr int kChannels[] = {1, 2, 16};
constexpr int64_t kSecondsUntilOpening = 3 * 24 * 60 * 60;

// A format string: the {} in row 10000 takes the log address, so a literal brace in any of these
// texts has to be doubled.
constexpr char kTexts[] =
    "1#This server opens on xxx.\n"
    "2#This server is closed for maintenance.\n"
    "10000#{}\n"
    "10001#The sandbox keeps your account and your characters in its world file, and has them again when it restarts.\n"
    "10002#This is a sandbox. Nothing here costs money, and nothing leaves your machine.\n"
    "10003#Be kind to the boars, or at least quick.\n"
    "10004#Any account name will do.\n";

constexpr char kAnnouncements[] =
    "1#1#1#Welcome to Kelmford#Today#The town#Its gates are open to every traveller."
    "#The vale#Boars roam beyond the teleporter.\n"
    "2#2#2#Things to try#Today#The queue#Log in as \"queue\" to wait for a place."
    "#A refusal#Log in as \"banned\" to be turned away.\n";

std::string Servers(uint16_t port) {
  const auto row = [&](int id, const char* name, int group, const std::string& opening) {
    return fmt::format("{}#{}#{}#{}#{}#{}#0\n", id, name, SandboxServer::kHost, port, group, opening);
  };
  const std::string longAgo = "2020-01-01 10:00:00";
  // Only the date moves, as ten o'clock is fixed in the format below. At 23:00 on 5 May this gives
  // 10:00 on 8 May, 59 hours away rather than 72.
  const DateTime soon = DateTime::FromUnixSeconds(Clock::UtcNow().UnixSeconds() + kSecondsUntilOpening);
  return row(kMainServer, "Kelmford", 1, longAgo) + row(kBusyServer, "Boarwood", 1, longAgo) +
         row(kClosedServer, "Greymere", 2, longAgo) +
         row(kComingServer, "Dawnreach", 2, soon.ToString("yyyy-MM-dd 10:00:00"));
}

}  // namespace

std::map<std::string, std::string> Files(const std::string& folder, SandboxPorts ports, const std::string& logUrl) {
  std::map<std::string, std::string> files;
  // A text's version is its digest, so a client never keeps the ports of an earlier run.
  const auto add = [&](const std::string& sign, const std::string& channel, const std::string& text) {
    const std::string version = Md5(text);
    // Appended, since several texts share a version file: with the folder "sandbox", "ip" and
    // "error" both go into sandbox.login_ver.ncf, and the three texts of channel 2 into
    // sandbox.login_2.ncf.
    files[fmt::format("{}.login_{}.ncf", folder, channel.empty() ? "ver" : channel)] += sign + "=" + version + "\n";
    files[fmt::format("login/Login_{}_{}.txt", sign, channel.empty() ? version : channel + "_" + version)] = text;
  };

  add("ip", "", fmt::format("1#{}#{}#0#Sandbox\n", ports.login, SandboxServer::kHost));
  add("error", "", fmt::format(kTexts, logUrl));
  for (const int number : kChannels) {
    const std::string channel = std::to_string(number);
    add("channel", channel, channel + "#Sandbox#Heartland#1#Frontier#2\n");
    add("server", channel, Servers(ports.game));
    add("announcement", channel, kAnnouncements);
  }
  return files;
}

}  // namespace kelm::LoginSite
