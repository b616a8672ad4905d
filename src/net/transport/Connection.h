// The client's link to one kind of server. It outlives the sessions that come and go on it.
#pragma once

#include <string>

#include "base/Signal.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class Connection;
class NetFrame;
class NetSession;
struct EventData;

// A connect is over; the flag says whether it succeeded.
using ProcessConnected = Delegate<void(Connection&, bool)>;
// The connection was lost. A Close of our own is not reported.
using ProcessClosed = Delegate<void(Connection&, SessionCloseFlag)>;

class Connection {
 public:
  Connection(NetFrame& frame, NetConnectType type);

  void RegisterConnectedEvent(ProcessConnected listener);
  void RegisterClosedEvent(ProcessClosed listener);

  // Closes what stands and starts a connect. Does nothing while one is under way. If it fails at once, the listeners
  // have heard of that before this returns false.
  bool Connect(const std::string& ip, uint16_t port);
  // Also gives up a connect that is under way.
  void Close();
  bool SendData(std::string_view bytes);

  bool IsConnected() const { return static_cast<bool>(m_net_session); }
  bool IsConnecting() const { return static_cast<bool>(m_connecting); }
  // Empty while not connected.
  const Ptr<NetSession>& Session() const { return m_net_session; }

  // From the socket layer. There is no session if the connect failed.
  void OnConnect(const Ptr<NetSession>& session);
  void OnClose(const NetSession& session, SessionCloseFlag flag);

 private:
  NetFrame& m_net_frame;
  NetConnectType m_con_type;
  Ref<EventData> m_connecting;
  Ptr<NetSession> m_net_session;
  Signal<Connection&, bool> m_connected_event;
  Signal<Connection&, SessionCloseFlag> m_closed_event;
};

}  // namespace kelm
