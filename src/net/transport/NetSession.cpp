#include "net/transport/NetSession.h"

#include "core/Log.h"
#include "net/transport/Encryption.h"
#include "net/transport/EventData.h"

namespace kelm {

NetSession::NetSession(Socket socket, Ref<EventData> eventData)
    : m_socket(std::move(socket)), m_event_data(std::move(eventData)) {
  m_recv_buf.Init(RECV_BUFFER_SIZE);
  m_send_buf.Init(SEND_BUFFER_SIZE);
}

bool NetSession::Send(std::string_view bytes) {
  const int waiting = m_send_buf.GetOffset();
  m_send_buf.Write(bytes);
  Encryption::encryption(m_send_buf.GetBuffer().subspan(waiting));
  return m_send_buf.GetOffset() <= NET_SEND_THRESHOLD || Flush();
}

bool NetSession::Flush() {
  if (IsSendBufferEmpty()) return true;
  try {
    m_send_buf.Read(m_socket.Send(std::as_const(m_send_buf).GetBuffer()));
    return true;
  } catch (const SocketError& error) {
    Log::Error("socket send error:{0}", error.what());
    return false;
  }
}

NetSession::RecvResult NetSession::Recv() {
  if (!m_socket.IsConnected()) return RecvResult::Failed;
  try {
    // A working session does not look for the end of the stream: a server may say its last words and hang up, and
    // those frames must still be dispatched, however long the budget holds them back. The next send finds out.
    // A session that we closed does look, so that its socket is released as soon as the peer has closed too.
    if (IsWorking() && m_socket.Available() == 0) return RecvResult::Ok;
    return ReceiveIntoBuffer();
  } catch (const SocketError& error) {
    if (IsWorking()) Log::Error("socket receive error:{0}", error.what());
    return RecvResult::Failed;
  }
}

NetSession::RecvResult NetSession::ReceiveIntoBuffer() {
  m_recv_buf.Resize();
  const std::span<char> space = m_recv_buf.GetFreeBuffer();
  const std::optional<int> received = m_socket.Receive(space);
  if (!received) return RecvResult::Ok;
  if (*received == 0) return RecvResult::PeerClosed;
  Encryption::encryption(space.first(*received));
  m_recv_buf.Write(*received);
  return RecvResult::Ok;
}

std::string_view NetSession::GetRecvData() const { return m_recv_buf.GetBuffer(); }

void NetSession::ReadRecvData(int len) { m_recv_buf.Read(len); }

void NetSession::Shutdown() {
  if (IsReleased()) return;
  if (IsSendBufferEmpty()) m_socket.ShutdownSending();
  m_state = SessionState::SESSION_STATE_SHUTDOWN;
}

void NetSession::Release() {
  m_state = SessionState::SESSION_STATE_NULL;
  m_socket = Socket();
  m_event_data = nullptr;
  m_recv_buf.Release();
  m_send_buf.Release();
}

void NetSession::SetUserData(NetConnectType data) { m_user_data = data; }

}  // namespace kelm
