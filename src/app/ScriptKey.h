// Whose scripts the client runs.
#pragma once

#include <string>

namespace kelm::GlobalSettings {

// An Ed25519 public key, as 64 hex digits. Without one, no script runs.
inline std::string scriptPublicKey;

}  // namespace kelm::GlobalSettings
