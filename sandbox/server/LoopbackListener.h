// A listening TCP socket that only this machine can reach.
#pragma once

#include "net/transport/Socket.h"

namespace kelm {

class LoopbackListener {
 public:
  // Port 0 takes any free one. Throws if the port is taken.
  explicit LoopbackListener(uint16_t port);

  uint16_t Port() const { return m_port; }
  // A socket that is not open if nobody is waiting.
  Socket Accept();

 private:
  Socket m_socket;
  uint16_t m_port = 0;
};

}  // namespace kelm
