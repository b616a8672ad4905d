// One established connection: its socket, and the bytes on their way in and out.
#pragma once

#include "base/Ref.h"
#include "net/transport/NetBuffer.h"
#include "net/transport/NetTypes.h"
#include "net/transport/Socket.h"

namespace kelm {

struct EventData;

enum NetThreshold : int { NET_SEND_THRESHOLD = 128 };

enum class SessionState {
  SESSION_STATE_NULL,  // released
  SESSION_STATE_WORKING,
  SESSION_STATE_SHUTDOWN,  // closed by the client: what waits still leaves, what arrives is dropped
};

class NetSession : public Object {
 public:
  enum class RecvResult { Ok, PeerClosed, Failed };

  NetSession(Socket socket, Ref<EventData> eventData);

  // Scrambles and queues the bytes, and flushes if more than the threshold wait. They stay queued even if that fails.
  bool Send(std::string_view bytes);
  // Hands the socket as much as it will take.
  bool Flush();
  // Reads what has arrived, once.
  RecvResult Recv();

  // The bytes that were received, unscrambled, and not yet consumed.
  std::string_view GetRecvData() const;
  void ReadRecvData(int len);

  void Shutdown();
  void Release();

  bool IsWorking() const { return m_state == SessionState::SESSION_STATE_WORKING; }
  bool IsReleased() const { return m_state == SessionState::SESSION_STATE_NULL; }
  bool IsSendBufferEmpty() const { return m_send_buf.GetOffset() == 0; }
  const Socket& GetSocket() const { return m_socket; }
  const Ref<EventData>& GetEventData() const { return m_event_data; }
  NetConnectType GetUserData() const { return m_user_data; }
  void SetUserData(NetConnectType data);

  // The replies on this connection that could not be read, as ones that do not decode.
  int FailedReplies() const { return m_failedReplies; }
  void CountFailedReply() { ++m_failedReplies; }

 private:
  RecvResult ReceiveIntoBuffer();

  SessionState m_state = SessionState::SESSION_STATE_WORKING;
  Socket m_socket;
  NetBuffer m_recv_buf;
  NetBuffer m_send_buf;
  Ref<EventData> m_event_data;
  NetConnectType m_user_data{};
  int m_failedReplies = 0;
};

}  // namespace kelm
