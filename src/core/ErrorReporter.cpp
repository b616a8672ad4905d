/*
 * Listens to the log through a sink and sends error lines over a connected UDP socket. Each
 * accepted line passes through Report, which drops repeats by their hash, picks the heading,
 * reduces the text to ASCII and sends it. The socket must exist before the sink and outlast it.
 */
#include "core/ErrorReporter.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "base/LogRepeats.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"

namespace kelm {
namespace {

// An error that carries a changing number would otherwise fill the memory and flood the endpoint.
constexpr size_t kMaxReports = 10'000;
constexpr size_t kMaxDatagramBytes = 8192;

int Connect(const std::string& endpoint) {
  // The last colon splits off the port, so an IPv6 host in brackets keeps its own colons; the
  // brackets are then trimmed for getaddrinfo.
  const size_t colon = endpoint.rfind(':');
  if (colon == std::string::npos) Fail("the log endpoint \"{}\" has no port", endpoint);
  const std::string host = Trim(endpoint.substr(0, colon), "[]");
  const std::string port = endpoint.substr(colon + 1);

  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
    Fail("the log endpoint \"{}\": {}", endpoint, gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
  for (const addrinfo* address = found; address; address = address->ai_next) {
    // Non-blocking, so that a full send buffer cannot stall the thread that logs.
    const int handle = socket(address->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) continue;
    // For a datagram socket this only fixes the peer and the local address. Nothing is sent, so
    // success does not show that anyone is listening.
    if (connect(handle, address->ai_addr, address->ai_addrlen) == 0) return handle;
    close(handle);
  }
  Fail("the log endpoint \"{}\" cannot be reached", endpoint);
}

// Reads the address that connect chose for this socket, in numeric form, or gives an empty string
// on failure.
std::string LocalAddress(int handle) {
  sockaddr_storage storage{};
  auto* address = reinterpret_cast<sockaddr*>(&storage);
  socklen_t size = sizeof storage;
  char host[NI_MAXHOST] = "";
  if (getsockname(handle, address, &size) == 0)
    getnameinfo(address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  // Each code point beyond ASCII becomes one question mark, so the byte limit in Report can never
  // cut a character in half.
  for (const char32_t letter : ToCodePoints(text)) ascii += letter < 0x80 ? static_cast<char>(letter) : '?';
  return ascii;
}

}  // namespace

ErrorReporter::ErrorReporter(const std::string& endpoint)
    : m_socket(Connect(endpoint)), m_address(LocalAddress(m_socket)) {
  m_sink.emplace([this](LogLevel level, std::string_view line) {
    // A count of lines like the last one is no new error.
    if (level == LogLevel::Error && !IsRepeatCount(line)) Report(line);
  });
}

ErrorReporter::~ErrorReporter() {
  // The sink goes first, because its callback uses the socket.
  m_sink.reset();
  close(m_socket);
}

void ErrorReporter::Report(std::string_view line) {
  // The hash is noted before sending, so a datagram that gets lost is not tried again when the
  // line recurs.
  if (m_reported.size() >= kMaxReports || !m_reported.insert(std::hash<std::string_view>()(line)).second) return;
  // The settings belong to the main thread; a worker's line goes out under the account seen last.
  if (std::this_thread::get_id() == m_mainThread) m_account = GlobalSettings::LoginAccount;
  const std::string datagram = ToAscii(fmt::format("{}: {}", m_account.empty() ? m_address : m_account, line));
  send(m_socket, datagram.data(), std::min(datagram.size(), kMaxDatagramBytes), 0);
}

}  // namespace kelm
