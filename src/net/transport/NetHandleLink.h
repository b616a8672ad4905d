// Serves a socket while it connects, and hands it on when it has.
#pragma once

#include "net/transport/NetHandle.h"

namespace kelm {

class NetCallback;
class NetModule;

class NetHandleLink : public NetHandle {
 public:
  NetHandleLink(NetModule& module, NetCallback& callback, NetHandle& linked);

  void Readable(EventData& data) override;
  void Writeable(EventData& data) override;
  void Error(EventData& data) override;

 private:
  NetModule& m_module;
  NetCallback& m_callback;
  NetHandle& m_handle_linked;
};

}  // namespace kelm
