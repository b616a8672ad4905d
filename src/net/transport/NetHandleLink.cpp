/*
 * Waits for a pending connect to end. On success Writeable moves the bare socket into a new
 * NetSession and swaps the record's handler; on failure Error removes the record and reports a
 * null session.
 */
#include "net/transport/NetHandleLink.h"

#include "net/transport/NetCallback.h"
#include "net/transport/NetModule.h"
#include "net/transport/NetSession.h"

namespace kelm {

NetHandleLink::NetHandleLink(NetModule& module, NetCallback& callback, NetHandle& linked)
    : m_module(module), m_callback(callback), m_handle_linked(linked) {}

void NetHandleLink::Readable(EventData&) {}

void NetHandleLink::Writeable(EventData& data) {
  // Writable means only that the attempt is over, not that it succeeded.
  if (!data.m_connecting.FinishConnect()) {
    Error(data);
    return;
  }
  data.m_session = New<NetSession>(std::move(data.m_connecting), &data);
  data.m_handle = &m_handle_linked;
  data.m_socket_flag = SocketFlag::SOCKET_LINKED;
  m_module.ModEvent(data, EVENT_READ);
  // Comes last, so that the callback can already send on the session or close it.
  m_callback.OnConnect(data.m_session, data.m_flag);
}

void NetHandleLink::Error(EventData& data) {
  const NetConnectType type = data.m_flag;
  m_module.DelEvent(data);
  m_callback.OnConnect(nullptr, type);
}

}  // namespace kelm
