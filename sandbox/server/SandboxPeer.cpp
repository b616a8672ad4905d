/*
 * Packs messages into frames and moves bytes between one socket and its queues. Outgoing bytes are
 * scrambled as they are queued, wait in m_delayed until the peer's own clock reaches their due
 * time, and gather in m_due for Transmit to send. Incoming bytes are unscrambled as Receive adds
 * them to m_received, and NextFrame takes whole frames off its front. Putting an empty Socket in
 * m_socket ends the connection, so methods test IsOpen before they use it.
 */
#include "sandbox/server/SandboxPeer.h"

#include <lzf.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "base/Fault.h"
#include "net/transport/Encryption.h"

namespace kelm {

constexpr size_t kCompressFrom = 512;

void MakeImmediate(const Socket& socket) {
  constexpr std::string_view kUnpaced = "reno";
  const int on = 1;
  setsockopt(socket.Descriptor(), IPPROTO_TCP, TCP_CONGESTION, kUnpaced.data(), kUnpaced.size());
  // The kernel may fall back to delayed acknowledgements by itself, so this option has to be set
  // again and again.
  setsockopt(socket.Descriptor(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

SandboxPeer::SandboxPeer(Socket socket, NetConnectType port, LineFaults faults)
    : faults(faults), m_socket(std::move(socket)), m_port(port) {}

std::string SandboxPeer::MakeFrame(ServerToClientCmd command, std::string_view body) {
  if (body.size() > MAX_NET_PACK_LENGTH) Fail("the client cannot take {} bytes of {}", body.size(), EnumName(command));

  NetPack header;
  std::string packed;
  if (body.size() >= kCompressFrom) {
    // The packed form gets one byte less room than the body, 599 for a body of 600. lzf_compress
    // returns 0 when that is too little, which leaves packed empty and the body plain.
    packed.resize(body.size() - 1);
    packed.resize(lzf_compress(body.data(), body.size(), packed.data(), packed.size()));
  }
  if (!packed.empty()) {
    header.SetCompress();
    body = packed;
  }
  header.SetCmd(static_cast<uint16_t>(command));
  header.SetLength(NetPack::kSize + body.size());
  if (!header.HasValidLength()) Fail("{} does not fit a frame", EnumName(command));

  std::string frame;
  header.AppendTo(frame);
  return frame.append(body);
}

void SandboxPeer::Send(ServerToClientCmd command, const Message& message) {
  SendRaw(MakeFrame(command, message.Encode()));
}

void SandboxPeer::SendRaw(std::string_view bytes) {
  if (!IsOpen() || bytes.empty()) return;
  m_delayed.push_back({m_now + faults.delay, std::string(bytes)});
  Encryption::encryption(m_delayed.back().bytes);
}

void SandboxPeer::Close() { m_closing = true; }

void SandboxPeer::Cut() {
  if (!IsOpen()) return;
  // Lingering for zero seconds turns the close into a reset and drops what the system has not sent
  // yet.
  const linger atOnce{.l_onoff = 1, .l_linger = 0};
  setsockopt(m_socket.Descriptor(), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
  m_socket = Socket();
}

void SandboxPeer::Receive() {
  char space[4096];
  try {
    while (IsOpen() && m_received.size() < kMostBytesPerTurn) {
      MakeImmediate(m_socket);
      // Bytes left from earlier turns count towards the limit: with 65000 held, at most 536 more
      // are read.
      const std::optional<int> count =
          m_socket.Receive(std::span(space).first(std::min(sizeof space, kMostBytesPerTurn - m_received.size())));
      if (!count) return;
      if (*count == 0) m_socket = Socket();
      Encryption::encryption(std::span(space).first(*count));
      m_received.append(space, *count);
    }
  } catch (const SocketError&) {
    m_socket = Socket();
  }
}

std::optional<SandboxPeer::Frame> SandboxPeer::NextFrame() {
  if (m_received.size() < NetPack::kSize) return std::nullopt;
  const NetPack header = NetPack::ReadFrom(m_received);
  if (!header.HasValidLength()) {
    LogError("sandbox: a request claims to be {} bytes long", header.GetLength());
    m_received.clear();
    Cut();
    return std::nullopt;
  }
  if (m_received.size() < header.GetLength()) return std::nullopt;

  Frame frame{header, m_received.substr(NetPack::kSize, header.GetLength() - NetPack::kSize)};
  m_received.erase(0, header.GetLength());
  return frame;
}

void SandboxPeer::CountFailedRequest() {
  if (++m_failedRequests < kMostFailedRequests || !IsOpen()) return;
  LogError("sandbox: a connection has sent {} requests that could not be answered, and is cut", m_failedRequests);
  m_received.clear();
  Cut();
}

void SandboxPeer::Transmit(double seconds) {
  m_now += seconds;
  if (!IsOpen()) return;
  try {
    TransmitWhatIsDue();
  } catch (const SocketError&) {
    m_socket = Socket();
  }
  // Tested after the sending, so the last bytes allowed still leave before the reset.
  if (faults.cutAfter == 0) Cut();
  if (m_closing && !HasQueuedBytes()) m_socket = Socket();
}

void SandboxPeer::TransmitWhatIsDue() {
  // Only the front is looked at, so a parcel queued later with a shorter delay cannot overtake an
  // earlier one.
  for (; !m_delayed.empty() && m_delayed.front().due <= m_now; m_delayed.pop_front()) m_due += m_delayed.front().bytes;
  if (m_due.empty()) return;

  // The tighter limit wins: with 25 bytes due, 10 per pump and 4 until the cut, 4 leave and
  // cutAfter falls to 0.
  const size_t sent = m_socket.Send(std::string_view(m_due).substr(0, std::min(faults.bytesPerPump, faults.cutAfter)));
  m_due.erase(0, sent);
  if (faults.cutAfter != LineFaults::kNoLimit) faults.cutAfter -= sent;
}

}  // namespace kelm
