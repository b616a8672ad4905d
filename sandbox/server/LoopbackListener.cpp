/*
 * Opens a non-blocking listening socket on the loopback address and hands over waiting connections
 * one at a time, so a caller polls Accept and is not held up in it.
 */
#include "sandbox/server/LoopbackListener.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "base/Fault.h"

namespace kelm {

LoopbackListener::LoopbackListener(uint16_t port)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int descriptor = m_socket.Descriptor();
  const int on = 1;

  // The chain stops at the first call that fails, so errno tells of that one. getsockname comes
  // last and overwrites the address, which turns a requested port 0 into the real one.
  const bool listening = setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                         bind(descriptor, generic, size) == 0 && listen(descriptor, SOMAXCONN) == 0 &&
                         getsockname(descriptor, generic, &size) == 0;
  if (!listening) Fail("cannot listen on port {}: {}", port, SocketError(errno).what());
  m_port = ntohs(address.sin_port);
}

Socket LoopbackListener::Accept() {
  const int descriptor = accept4(m_socket.Descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  return descriptor < 0 ? Socket() : Socket(descriptor);
}

}  // namespace kelm
