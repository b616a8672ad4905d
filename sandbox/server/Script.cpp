/*
 * Keeps the registered scripts in one table sorted by command and then by turn, and runs a
 * request's stretch of it in order.
 */
#include "sandbox/server/Script.h"

namespace kelm::Script {
namespace {

using Steps = std::multimap<std::pair<ClientToServerCmd, Turn>, Step>;

// The table is made on the first call, so static initialisers in other files may register in
// whatever order they run.
Steps& Declared() {
  static Steps steps;
  return steps;
}

}  // namespace

bool Declare(ClientToServerCmd command, Turn turn, Step step) {
  Declared().emplace(std::pair(command, turn), step);
  return true;
}

bool Run(SandboxServer& server, const SandboxRequest& request) {
  const ClientToServerCmd command = request.Command();
  const std::string what = fmt::format("sandbox: {}", EnumName(command));
  if (Declared().count({command, Turn::Answer}) > 1) LogError("{} has more than one answer", what);

  // Answer sorts before After, so this range holds the command's answer first and then what other
  // features add.
  const auto first = Declared().lower_bound({command, Turn::Answer});
  const auto end = Declared().upper_bound({command, Turn::After});
  // A request whose connection has closed meanwhile has nobody to answer, as on a real server.
  if (!request.peer) return first != end;
  bool failed = false;
  for (auto step = first; step != end; ++step) {
    if (!Guarded(what, [&] { step->second(server, *request.peer, request.body); })) failed = true;
  }
  if (failed) request.peer->CountFailedRequest();
  return first != end;
}

}  // namespace kelm::Script
