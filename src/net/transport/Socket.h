// A non-blocking TCP socket, closed with its owner. A failure throws SocketError; having to wait is no failure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace kelm {

struct IpAddress;

class SocketError : public std::system_error {
 public:
  explicit SocketError(int code);
};

class Socket {
 public:
  Socket() = default;
  // Takes over a descriptor that is non-blocking already, and turns the small-packet delay off.
  explicit Socket(int descriptor);
  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket other) noexcept;
  ~Socket();

  static Socket BeginConnect(const IpAddress& address, uint16_t port);

  bool IsOpen() const { return m_descriptor >= 0; }
  int Descriptor() const { return m_descriptor; }

  // For a connecting socket: whether the attempt is over, one way or the other.
  bool IsWritable() const;
  // Once it is: whether it succeeded.
  bool FinishConnect();
  // False once a send or a receive has failed.
  bool IsConnected() const { return IsOpen() && !m_failed; }

  // How many bytes the system took, which may be none.
  int Send(std::string_view bytes);
  int Available() const;
  // How many bytes arrived: nothing for "not yet", 0 for the end of the stream.
  std::optional<int> Receive(std::span<char> space);
  void ShutdownSending();

 private:
  void ThrowUnlessWaiting();

  int m_descriptor = -1;
  bool m_failed = false;
};

}  // namespace kelm
