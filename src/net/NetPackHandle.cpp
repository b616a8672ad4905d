/*
 * Keeps one handler slot for each command number; registration and lookup both go through
 * CheckRange, which logs a number outside the table.
 */
#include "net/NetPackHandle.h"

#include "core/Log.h"

namespace kelm {

void NetPackHandle::Init(int commandMaxCount) { m_handle_func = List<NetPackHandleFunc>::Filled(commandMaxCount); }

void NetPackHandle::Shutdown() { m_handle_func.Clear(); }

bool NetPackHandle::RegistNetPackHandle(ServerToClientCmd command, NetPackHandleFunc func) {
  const int slot = static_cast<int>(command);
  if (!CheckRange(slot)) return false;
  // A taken slot is left alone, so a new handler cannot replace an old one.
  if (m_handle_func[slot]) {
    Log::Error("command:{0} has regist", slot);
    return false;
  }
  m_handle_func[slot] = std::move(func);
  return true;
}

NetPackHandleFunc NetPackHandle::GetNetPackHandle(ServerToClientCmd command) const {
  const int slot = static_cast<int>(command);
  // After Shutdown the table has no slots, so a lookup gives an empty handler.
  return CheckRange(slot) ? m_handle_func[slot] : nullptr;
}

bool NetPackHandle::CheckRange(int command) const {
  if (m_handle_func.HasIndex(command)) return true;
  Log::Error("command:{0} out of range {1}", command, m_handle_func.Count());
  return false;
}

}  // namespace kelm
