// One client's connection as the sandbox sees it. What is sent waits in a queue that can be made to misbehave.
#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "base/Object.h"
#include "net/transport/NetPack.h"
#include "net/transport/NetTypes.h"
#include "net/transport/Socket.h"
#include "protocol/Commands.h"

namespace kelm {

// How badly the line to a client behaves.
struct LineFaults {
  static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

  size_t bytesPerPump = kNoLimit;  // splits the stream
  double delay = 0;                // seconds for which everything sent is held back
  size_t cutAfter = kNoLimit;      // resets the connection once this many more bytes have left
};

// The system paces packets and delays acknowledgements by real milliseconds, which are many simulated frames. Calling
// this on both ends every frame makes loopback delivery immediate, and tests repeatable.
void MakeImmediate(const Socket& socket);

class SandboxPeer : public Object {
 public:
  struct Frame {
    NetPack header;
    std::string body;
  };

  SandboxPeer(Socket socket, NetConnectType port, LineFaults faults);

  // The bytes of one reply, unscrambled. A large body is compressed if that makes it smaller.
  static std::string MakeFrame(ServerToClientCmd command, std::string_view body);

  void Send(ServerToClientCmd command, const Message& message);
  template <std::derived_from<Message> T>
  void Send(const T& message) {
    Send(T::kReply, message);
  }
  // Any bytes at all: a bare header, half a frame, nonsense.
  void SendRaw(std::string_view bytes);

  // Hangs up in good order once the queue is empty.
  void Close();
  // Resets the connection at once.
  void Cut();

  NetConnectType Port() const { return m_port; }
  bool IsOpen() const { return m_socket.IsOpen(); }
  bool HasQueuedBytes() const { return IsOpen() && !(m_delayed.empty() && m_due.empty()); }

  // What one turn of the server's pump reads of a connection at most: the rest waits on the line, so that a burst on
  // one connection holds up no other. A whole frame of the largest size fits.
  static constexpr size_t kMostBytesPerTurn = 64 << 10;
  // A connection whose requests have failed this many times is cut: no client of the game sends such requests.
  static constexpr int kMostFailedRequests = 100;

  // For the server's pump. A request of impossible length cuts the connection.
  void Receive();
  std::optional<Frame> NextFrame();
  // For a request that could not be answered, as one that does not decode: past the budget, the connection is cut.
  void CountFailedRequest();
  // Whether it was cut for its failed requests: what else it sent is not answered.
  bool IsShutOut() const { return m_failedRequests >= kMostFailedRequests; }
  void Transmit(double seconds);

  LineFaults faults;

 private:
  struct Parcel {
    double due;
    std::string bytes;
  };

  void TransmitWhatIsDue();

  Socket m_socket;
  NetConnectType m_port;
  std::string m_received;
  std::deque<Parcel> m_delayed;
  std::string m_due;
  double m_now = 0;
  bool m_closing = false;
  int m_failedRequests = 0;
};

}  // namespace kelm
