/*
 * Collects declarations in a list and replays them, in the order they were added, into the table
 * given to Init.
 */
#include "net/NetPackHandleRegist.h"

#include "net/NetPackHandle.h"

namespace kelm {
namespace {

List<Delegate<void(NetPackHandle&)>>& Declared() {
  // Built on first use, because static initialisers in other source files may run earlier.
  static List<Delegate<void(NetPackHandle&)>> declared;
  return declared;
}

}  // namespace

bool NetPackHandleRegist::Declare(ServerToClientCmd command, Handler handler) {
  Declared().Add([=](NetPackHandle& handle) { handle.RegistNetPackHandle(command, handler); });
  return true;
}

bool NetPackHandleRegist::Declare(HandlerSet set) {
  Declared().Add(set);
  return true;
}

void NetPackHandleRegist::Init(NetPackHandle& handle) {
  for (const auto& enter : Declared()) enter(handle);
}

}  // namespace kelm
