// What the socket layer tells its owner, and the one thing that it asks.
#pragma once

#include <string_view>

#include "base/Ptr.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class NetSession;
struct NetPack;

class NetCallback {
 public:
  virtual ~NetCallback() = default;

  // One whole frame. The body is valid during the call.
  virtual void OnRecv(const NetPack& pack, std::string_view body, NetSession& session) = 0;
  // A connect is over. There is no session if it failed.
  virtual void OnConnect(const Ptr<NetSession>& session, NetConnectType flag) = 0;
  // Not called for a session that the client closed.
  virtual void OnClose(NetSession& session, SessionCloseFlag flag) = 0;

  // While this is true, received frames wait in their buffers.
  virtual bool IsDispatchHeld() const = 0;
};

}  // namespace kelm
