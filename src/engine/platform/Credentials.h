// Secrets that are remembered between runs, kept in the desktop's keyring. Where there is no keyring they last until
// the program ends: they are never written to a file of ours.
#pragma once

#include <optional>
#include <string>

namespace kelm::Credentials {

std::optional<std::string> Load(const std::string& name);

// False when the secret will not outlive this run.
bool Store(const std::string& name, const std::string& secret);

void Erase(const std::string& name);

}  // namespace kelm::Credentials
