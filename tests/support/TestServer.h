// The sandbox server in a test's hands. It is pumped at the start of every frame, on the test's own thread.
//
//   player.Tap("Sort");
//   server.Expect<PackageSortReq>();
//   server.Reply<PackageSortRet>(ERetCode::RET_PACKAGE_SORT_IN_COOL);
//
// The sandbox's scripts answer each request a few frames after it arrives, unless the test has replied by then.
// Expect, Reply and Push run frames themselves, and throw if what they wait for does not happen.
#pragma once

#include <set>

#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {

// A reply that holds nothing but a return code, whichever name and type its field has.
template <class T>
T WithReturnCode(ERetCode code) {
  T reply;
  if constexpr (requires { reply.retcode(); }) {
    reply.set_retcode(static_cast<decltype(reply.retcode())>(code));
  } else if constexpr (requires { reply.ret(); }) {
    reply.set_ret(static_cast<decltype(reply.ret())>(code));
  } else if constexpr (requires { reply.retCode(); }) {
    reply.set_retCode(static_cast<decltype(reply.retCode())>(code));
  } else if constexpr (requires { reply.resutl(); }) {
    reply.set_resutl(static_cast<decltype(reply.resutl())>(code));
  } else if constexpr (requires { reply.err(); }) {
    reply.set_err(static_cast<decltype(reply.err())>(code));
  } else {
    reply.set_result(static_cast<decltype(reply.result())>(code));
  }
  return reply;
}

class TestServer : public Object, public SandboxServer {
 public:
  // How many frames a test has in which to reply in the script's place.
  static constexpr int kScriptLatency = 4;

  TestServer();

  // Waits for a request of this kind that has not been expected yet, the oldest first. Others are passed over.
  SandboxRequest Expect(ClientToServerCmd command);
  template <class T>
  T Expect(ClientToServerCmd command = T::kRequest) {
    return Decode<T>(Expect(command).body);
  }

  // How many requests of this kind have not been expected, once those on their way have arrived.
  int Unexpected(ClientToServerCmd command);
  template <class T>
  int Unexpected() {
    return Unexpected(T::kRequest);
  }
  // Counts every request so far as expected.
  void ForgetRequests();

  // Answers the request that was expected last, in place of its script, and waits until the client has handled that.
  void Reply(ServerToClientCmd command, const Message& message);
  template <class T>
  void Reply(const T& message) {
    Reply(T::kReply, message);
  }
  template <class T>
  void Reply(ERetCode code = ERetCode::RET_SUCCESS) {
    Reply(WithReturnCode<T>(code));
  }

  // Sends on the game connection unasked, and waits likewise.
  void Push(ServerToClientCmd command, const Message& message);
  void PushBody(ServerToClientCmd command, std::string_view body);
  template <class T>
  void Push(const T& message) {
    Push(T::kReply, message);
  }

  // From now on the scripts leave this request alone: for a test that replies late, or never.
  void Mute(ClientToServerCmd command);
  template <class T>
  void Mute() {
    Mute(T::kRequest);
  }

  // Runs frames until no request waits for its script and no reply for the client.
  void Settle();
  // The commands of what came and was not expected, each after a space, or " nothing".
  std::string UnexpectedNames() const;

 private:
  struct Entry {
    SandboxRequest request;
    int arrival = 0;  // frame number
    bool expected = false;
    bool scripted = false;
  };

  void Step();
  void Deliver(SandboxPeer& peer, std::string_view frame);
  bool IsDelivered(NetConnectType port) const;
  bool IsQuiet() const;
  // What keeps the client and the sandbox from falling quiet, each part after a space.
  std::string Noise() const;

  List<Ptr<Entry>> m_log;
  List<Ptr<Entry>> m_awaitingScript;
  Ptr<Entry> m_lastExpected;
  std::set<ClientToServerCmd> m_muted;
};

}  // namespace kelm
