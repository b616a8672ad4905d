// The plots' side of the sandbox: the role keeps the counts of the plots it has seen, as the client saves them.
#pragma once

#include <string>

namespace kelm {

namespace SandboxPlots {

// The progress of a role that has seen every plot once.
std::string SeenOnce();

}  // namespace SandboxPlots

}  // namespace kelm
