/*
 * Maps each verb's name to its help text and function; Declare fills the table during static
 * initialisation, and Run and Help read it.
 */
#include "sandbox/server/GmVerbs.h"

#include <map>

#include "base/Fault.h"
#include "protocol/ReturnCodes.h"

namespace kelm::GmVerbs {
namespace {

struct Declared {
  std::string help;
  Verb verb = nullptr;
};

// Being local, the map is built on first use, so a GM_VERB in another file can declare before this
// file's statics exist.
std::map<std::string, Declared>& Verbs() {
  static std::map<std::string, Declared> verbs;
  return verbs;
}

}  // namespace

bool Declare(const std::string& name, const std::string& help, Verb verb) {
  if (!Verbs().emplace(name, Declared{help, verb}).second) Fail("the GM verb {} is declared twice", name);
  return true;
}

uint32_t Run(SandboxServer& server, SandboxPeer& client, const std::string& name, const List<std::string>& args) {
  const auto found = Verbs().find(name);
  if (found == Verbs().end()) return static_cast<uint32_t>(ERetCode::RET_GM_NOT_FIND);
  // Set beforehand, because a verb that throws never reaches the assignment inside Guarded.
  uint32_t code = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  Guarded(fmt::format("sandbox: GM verb {}", name), [&] { code = found->second.verb(server, client, args); });
  return code;
}

List<std::string> Help() {
  List<std::string> lines;
  for (const auto& [name, declared] : Verbs()) lines.Add(name + ": " + declared.help);
  return lines;
}

}  // namespace kelm::GmVerbs
