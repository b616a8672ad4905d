/*
 * Tracks one link with two fields: m_connecting while a connect is pending, and m_net_session once
 * it has succeeded. Connect and Close act on the frame, and results come back through OnConnect
 * and OnClose.
 */
#include "net/transport/Connection.h"

#include "net/transport/NetFrame.h"
#include "net/transport/NetSession.h"

namespace kelm {

Connection::Connection(NetFrame& frame, NetConnectType type) : m_net_frame(frame), m_con_type(type) {}

void Connection::RegisterConnectedEvent(ProcessConnected listener) { m_connected_event += std::move(listener); }

void Connection::RegisterClosedEvent(ProcessClosed listener) { m_closed_event += std::move(listener); }

bool Connection::Connect(const std::string& ip, uint16_t port) {
  if (IsConnecting()) return false;
  Close();
  // After a failure the listeners have run, and may have started another connect that must not be forgotten.
  const Ref<EventData> started = m_net_frame.Connect(ip, port, m_con_type);
  if (!started) return false;
  m_connecting = started;
  return true;
}

void Connection::Close() {
  // Either field may be empty, so closing an idle connection does nothing.
  if (m_connecting) m_net_frame.Abandon(*m_connecting);
  if (m_net_session) m_net_frame.Close(*m_net_session);
  m_connecting = nullptr;
  m_net_session = nullptr;
}

bool Connection::SendData(std::string_view bytes) { return m_net_session && m_net_frame.Send(*m_net_session, bytes); }

void Connection::OnConnect(const Ptr<NetSession>& session) {
  // Cleared before the listeners run, so that one told of a failure can call Connect again at
  // once.
  m_connecting = nullptr;
  m_net_session = session;
  if (session) session->SetUserData(m_con_type);
  m_connected_event(*this, IsConnected());
}

void Connection::OnClose(const NetSession& session, SessionCloseFlag flag) {
  // The close of an older session must not drop a newer one, though the listeners hear of it
  // either way.
  if (m_net_session == &session) m_net_session = nullptr;
  m_closed_event(*this, flag);
}

}  // namespace kelm
