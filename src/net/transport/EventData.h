// The poller's record of one socket: its phase, what it is polled for, and who serves it.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "net/transport/NetTypes.h"
#include "net/transport/Socket.h"

namespace kelm {

class NetHandle;
class NetSession;

enum class SocketFlag { SOCKET_NULL, SOCKET_CONNECT, SOCKET_LINKED };
enum EventFlag { EVENT_NULL = 0, EVENT_READ = 1, EVENT_WRITE = 2, EVENT_RANDW = EVENT_READ | EVENT_WRITE };

struct EventData : Object {
  NetConnectType m_flag{};
  Ref<NetHandle> m_handle;
  EventFlag m_event_flag = EVENT_NULL;
  SocketFlag m_socket_flag = SocketFlag::SOCKET_NULL;
  Socket m_connecting;        // until the connect succeeds
  Ptr<NetSession> m_session;  // from then on
};

}  // namespace kelm
