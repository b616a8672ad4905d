// A client as bare as a stranger's, for tests of what the sandbox lets through: it sends what it likes to one port of
// the sandbox, and keeps what comes back.
//
//   BareLine stranger(server, NetConnectType::NET_CONNECT_GAME_SERVER);
//   stranger.Send(entry);
//   EXPECT_FALSE(stranger.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PLAYERINFO));
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/transport/Socket.h"
#include "protocol/Message.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {

class BareLine {
 public:
  // Waits until it is connected.
  BareLine(const SandboxServer& server, NetConnectType port);

  template <class T>
  void Send(const T& request) {
    Send(T::kRequest, request.Encode());
  }
  void Send(ClientToServerCmd command, std::string_view body);

  // The next reply of this kind, once it has come; nothing if it does not come within a second.
  template <class T>
  std::optional<T> Await() {
    const std::optional<std::string> body = AwaitBody(T::kReply);
    return body ? std::optional(Decode<T>(*body)) : std::nullopt;
  }
  // Whether a reply of this kind comes within a second, whatever it holds. A compressed body is not kept.
  bool Gets(ServerToClientCmd command) { return AwaitBody(command).has_value(); }
  bool IsClosed();

 private:
  struct Frame {
    ServerToClientCmd command;
    std::string body;
  };

  std::optional<std::string> AwaitBody(ServerToClientCmd command);
  std::optional<std::string> Take(ServerToClientCmd command);
  void Read();

  Socket m_socket;
  std::string m_received;
  std::vector<Frame> m_frames;
};

}  // namespace kelm
