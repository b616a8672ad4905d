/*
 * Wraps a non-blocking TCP descriptor in one owner that closes it. A connection begins in
 * BeginConnect, is polled with IsWritable and settled by FinishConnect, after which bytes go
 * through Send and Receive. Error codes that mean waiting become ordinary results and the rest
 * throw SocketError; those met while connecting, sending or receiving also set m_failed, which
 * IsConnected reads.
 */
#include "net/transport/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "net/transport/IpAddress.h"

namespace kelm {
namespace {

bool MeansWait(int code) { return code == EAGAIN || code == EINPROGRESS || code == EINTR; }

// The address bytes are copied as they stand, so they must already be in network order; only the
// port is converted. IPv4 uses just the first four bytes.
int ConnectTo(int descriptor, const IpAddress& address, uint16_t port) {
  if (address.isV6) {
    sockaddr_in6 peer{.sin6_family = AF_INET6, .sin6_port = htons(port)};
    std::memcpy(&peer.sin6_addr, address.bytes.data(), sizeof peer.sin6_addr);
    return connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
  }
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
  std::memcpy(&peer.sin_addr, address.bytes.data(), sizeof peer.sin_addr);
  return connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
}

}  // namespace

SocketError::SocketError(int code) : std::system_error(code, std::generic_category()) {}

Socket::Socket(int descriptor) : m_descriptor(descriptor) {
  const int on = 1;
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Socket::Socket(Socket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_failed(other.m_failed) {}

// The parameter already owns the new descriptor. After the swap it holds the old one, which its
// destructor closes on return.
Socket& Socket::operator=(Socket other) noexcept {
  std::swap(m_descriptor, other.m_descriptor);
  m_failed = other.m_failed;
  return *this;
}

Socket::~Socket() {
  if (IsOpen()) close(m_descriptor);
}

Socket Socket::BeginConnect(const IpAddress& address, uint16_t port) {
  const int descriptor = socket(address.isV6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) throw SocketError(errno);
  // Owned before connecting, so a throw from the next line still closes the descriptor.
  Socket connecting(descriptor);
  if (ConnectTo(descriptor, address, port) != 0) connecting.ThrowUnlessWaiting();
  return connecting;
}

bool Socket::IsWritable() const {
  pollfd request{.fd = m_descriptor, .events = POLLOUT};
  const int ready = poll(&request, 1, 0);
  if (ready < 0 && !MeansWait(errno)) throw SocketError(errno);
  // An error or hang-up also counts as ready, so a refused attempt ends the wait too and
  // FinishConnect has to tell the two apart.
  return ready > 0;
}

bool Socket::FinishConnect() {
  int error = 0;
  socklen_t size = sizeof error;
  // Reading SO_ERROR also clears it, so the outcome is kept in m_failed.
  m_failed = getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
  return !m_failed;
}

int Socket::Send(std::string_view bytes) {
  const ssize_t sent = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return static_cast<int>(sent);
  ThrowUnlessWaiting();
  return 0;
}

int Socket::Available() const {
  int count = 0;
  if (ioctl(m_descriptor, FIONREAD, &count) != 0) throw SocketError(errno);
  return count;
}

std::optional<int> Socket::Receive(std::span<char> space) {
  const ssize_t received = recv(m_descriptor, space.data(), space.size(), 0);
  // An empty span would also give 0 and look like the end of the stream, so the space must not be
  // empty.
  if (received >= 0) return static_cast<int>(received);
  ThrowUnlessWaiting();
  return std::nullopt;
}

void Socket::ShutdownSending() { shutdown(m_descriptor, SHUT_WR); }

void Socket::ThrowUnlessWaiting() {
  // Reads errno, so it must run straight after the failed call, before another call can change it.
  if (MeansWait(errno)) return;
  m_failed = true;
  throw SocketError(errno);
}

}  // namespace kelm
