/*
 * Keeps secrets in the keyring through libsecret, with a map in front that is asked first. Load
 * goes to the keyring only for a name the map lacks, and remembers a miss as well. Store and Erase
 * change the map before the keyring, so this run sees their effect even if the keyring refuses. In
 * an isolated run the map is all there is.
 */
#include "engine/platform/Credentials.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/platform/Application.h"

namespace kelm::Credentials {
namespace {

constexpr char kNameAttribute[] = "name";

const SecretSchema kSchema = {
    .name = "kelm.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// What this run has read, stored or erased. It also spares the frame a second trip to the keyring.
std::map<std::string, std::optional<std::string>> known;

std::optional<std::string> LookUp(const std::string& name) {
  if (Application::IsIsolated()) return std::nullopt;
  gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
  if (!found) return std::nullopt;
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

}  // namespace

std::optional<std::string> Load(const std::string& name) {
  if (!known.contains(name)) known[name] = LookUp(name);
  return known[name];
}

bool Store(const std::string& name, const std::string& secret) {
  known[name] = secret;
  if (Application::IsIsolated()) return false;
  const std::string label = "Kelm: " + name;
  return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                    nullptr, kNameAttribute, name.c_str(), nullptr);
}

void Erase(const std::string& name) {
  // An empty entry, not a removed one: with no entry, Load would ask the keyring again and could
  // bring the secret back if clearing it had failed.
  known[name] = std::nullopt;
  if (Application::IsIsolated()) return;
  secret_password_clear_sync(&kSchema, nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
}

}  // namespace kelm::Credentials
