// The login screen's files, as the web site has them: where to log in, the servers, the texts and the announcements.
#pragma once

#include <map>
#include <string>

#include "sandbox/server/SandboxServer.h"

namespace kelm::LoginSite {

// The first two are the one sandbox under two names.
inline constexpr int kMainServer = 1;
inline constexpr int kBusyServer = 2;
inline constexpr int kClosedServer = 3;
inline constexpr int kComingServer = 4;

// The version files by the names that the version service knows, and the texts by their paths below `folder`.
std::map<std::string, std::string> Files(const std::string& folder, SandboxPorts ports, const std::string& logUrl);

}  // namespace kelm::LoginSite
