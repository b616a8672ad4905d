/*
 * Measures one ICMP round trip on a detached thread, which looks up the host, sends an echo
 * request and waits for the reply. The result goes into an atomic shared with the probe. A failure
 * at any step stores -1, the value already there, so to a poller it looks like an answer still to
 * come.
 */
#include "engine/platform/EchoProbe.h"

#include <netdb.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace kelm {
namespace {

using std::chrono::steady_clock;

constexpr int kPatienceMilliseconds = 5000;

int MillisecondsSince(steady_clock::time_point start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start).count());
}

// Systems allow ordinary users one kind of ICMP socket, the administrator the other, or neither.
class EchoSocket {
 public:
  EchoSocket() : m_socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP)), m_raw(m_socket < 0) {
    if (m_raw) m_socket = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  }

  EchoSocket(const EchoSocket&) = delete;

  ~EchoSocket() {
    if (m_socket >= 0) close(m_socket);
  }

  bool SendTo(const addrinfo& host) const {
    icmphdr request{};
    request.type = ICMP_ECHO;
    // The checksum is the complement of the sum of 16-bit words: 0x0800 gives 0xF7FF.
    request.checksum = htons(static_cast<uint16_t>(~(ICMP_ECHO << 8)));  // every other field is zero
    return connect(m_socket, host.ai_addr, host.ai_addrlen) == 0 && send(m_socket, &request, sizeof request, 0) > 0;
  }

  bool AwaitReply(steady_clock::time_point sent) const {
    pollfd readable{m_socket, POLLIN, 0};
    // The time left is worked out anew for each packet, so unrelated ones cannot prolong the wait:
    // 1200 ms after sending, poll gets 3800.
    for (int left; (left = kPatienceMilliseconds - MillisecondsSince(sent)) > 0 && poll(&readable, 1, left) > 0;) {
      std::array<uint8_t, 128> packet{};
      const ssize_t size = recv(m_socket, packet.data(), packet.size(), 0);
      // A raw socket delivers the IP header too, its length in 32-bit words in the low four bits:
      // 0x45 means 20 bytes.
      const int ipHeaderSize = m_raw ? (packet[0] & 0x0F) * 4 : 0;
      if (size > ipHeaderSize && packet[ipHeaderSize] == ICMP_ECHOREPLY) return true;
    }
    return false;
  }

 private:
  // Must stay declared before m_raw, whose initializer reads it.
  int m_socket;
  bool m_raw;
};

std::optional<int> Echo(const std::string& host) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  const EchoSocket socket;
  const auto sent = steady_clock::now();
  if (!socket.SendTo(*address) || !socket.AwaitReply(sent)) return std::nullopt;
  return MillisecondsSince(sent);
}

}  // namespace

// A name lookup cannot be interrupted, so the thread is left to finish by itself.
EchoProbe::EchoProbe(std::string host) : m_milliseconds(std::make_shared<std::atomic<int>>(-1)) {
  // The thread's own share of the result lets the probe be destroyed first.
  std::thread([host = std::move(host), result = m_milliseconds] { *result = Echo(host).value_or(-1); }).detach();
}

}  // namespace kelm
