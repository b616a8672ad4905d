// The face of the socket layer: opens connections, feeds them, closes them, and polls them all once a frame.
#pragma once

#include <string>

#include "net/transport/NetHandleLink.h"
#include "net/transport/NetHandleLinked.h"
#include "net/transport/NetModule.h"

namespace kelm {

class NetFrame {
 public:
  explicit NetFrame(NetCallback& callback);

  // Starts a connect to a literal address or a host name, and returns the handle to Abandon it by. If it cannot even
  // start, the callback hears of the failure before this returns, and the handle is empty.
  Ref<EventData> Connect(const std::string& ipAddr, uint16_t port, NetConnectType flag);
  // Ends a connect that is under way, without a word to the callback.
  void Abandon(EventData& connecting);

  bool Send(NetSession& session, std::string_view bytes);
  // What waits still leaves. The socket goes when the peer has closed its side.
  void Close(NetSession& session);

  void Loop();
  // Closes every socket at once.
  void Shutdown();

  int SocketCount() const { return m_module.SocketCount(); }

 private:
  NetCallback& m_callback;
  NetModule m_module;
  NetHandleLinked m_linked_handle;
  NetHandleLink m_link_handle;
};

}  // namespace kelm
