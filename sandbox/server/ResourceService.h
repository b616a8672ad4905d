// The resource service and the version-check service, which serve the folder that the packer has published into.
#pragma once

#include <filesystem>

#include "sandbox/server/HttpServer.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm::ResourceService {

// The versions that the packer publishes. Its packages are of the first.
inline constexpr char kCurrent[] = "current";
inline constexpr char kNewer[] = "newer";

// The URL list of a package that uses the server at that address.
std::string UrlList(const std::string& serverUrl);

// From now on, version checks are answered with that version. A check that names another file ("notice.txt") gets
// that file of the folder. The login site is served with it, and sends the client to `ports`.
void Serve(HttpServer& http, const std::filesystem::path& folder, const std::string& version = kCurrent,
           SandboxPorts ports = kUsualPorts);

}  // namespace kelm::ResourceService
