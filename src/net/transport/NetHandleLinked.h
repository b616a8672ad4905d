// Serves a connected socket: receives, cuts out as many whole frames as one poll may dispatch, and flushes.
#pragma once

#include "net/transport/NetHandle.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class NetCallback;
class NetModule;
class NetSession;

class NetHandleLinked : public NetHandle {
 public:
  NetHandleLinked(NetModule& module, NetCallback& callback);

  void Readable(EventData& data) override;
  void Writeable(EventData& data) override;
  void Error(EventData& data) override;

  // How many frames one poll may dispatch. It grows with the backlog, so that a burst is spread but never piles up.
  static int Budget(float frameSeconds, int bufferedBytes);

 private:
  // False if the stream is broken.
  bool HandlePackage(NetSession& session);
  void ErrorSession(EventData& data, SessionCloseFlag flag);

  NetModule& m_module;
  NetCallback& m_callback;
};

}  // namespace kelm
