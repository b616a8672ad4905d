/*
 * Drives a real network client against loopback servers inside one process and checks what reaches
 * the wire, which events fire and how many sockets remain. A send first lands in a connection's
 * buffer; it leaves when enough has gathered, when a poll runs, or when the socket has room again.
 * Replies come back during a poll and are dispatched to a handler that may itself close or redial.
 * Nothing moves on its own, so a test has to run frames or call Update between an action and its
 * check.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/EnumNames.h"
#include "core/GlobalSettings.h"
#include "net/transport/IpAddress.h"
#include "net/transport/NetSession.h"
#include "protocol/Bag.h"
#include "protocol/Login.h"
#include "tests/support/NetTest.h"

namespace kelm {
namespace {

using enum NetConnectType;
using testing::ElementsAre;
using testing::IsEmpty;

// Records connection events as text in the order they fire, so one ElementsAre checks both what
// happened and that nothing else did. A connect adds "up" or "failed", and a close adds the name
// of its flag.
class Connections : public NetTest {
 protected:
  Connections() {
    game.RegisterConnectedEvent([this](Connection&, bool success) { events.push_back(success ? "up" : "failed"); });
    game.RegisterClosedEvent([this](Connection&, SessionCloseFlag flag) { events.emplace_back(EnumName(flag)); });
    // The count rises before inHandler runs, so a test's handler sees 1 during the first reply.
    net.Handlers().RegistNetPackHandle(PackageSortRet::kReply, [this] {
      ++handled;
      inHandler();
    });
  }

  bool Dial(const std::string& host = SandboxServer::kHost) {
    return game.Connect(host, server.Port(NET_CONNECT_GAME_SERVER));
  }

  // A request whose frame is exactly this long, for sizes from 14 to 130.
  static PackageUseReq RequestOfSize(int size) {
    // The 14 bytes are the 8-byte frame header plus the encoding around the string. That overhead
    // is constant only while the nested lengths fit in one varint byte, so the 40,000 used further
    // down is approximate. A size below 14 would turn negative and ask for a huge string.
    PackageUseReq request;
    request.mutable_arg().set_str(std::string(size - 14, 'x'));
    return request;
  }

  Connection& game = net.GetLogicServerConnection();
  std::vector<std::string> events;
  int handled = 0;
  Delegate<void()> inHandler;
};

TEST_F(Connections, ARequestIsScrambledAndCarriesItsModule) {
  // A bare listener stands in for the sandbox server because this test needs the raw bytes, not
  // parsed requests.
  LoopbackListener listener(0);
  game.Connect(SandboxServer::kHost, listener.Port());
  RunFrames();
  Socket wire = listener.Accept();
  PackageUseReq request;
  request.set_index(7);
  EXPECT_TRUE(net.SendDataToLogicServer(request));
  EXPECT_TRUE(net.SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS));
  RunFrames();

  std::vector<char> bytes(64);
  // Receive fills the 64-byte buffer and returns the count, which trims the unused tail before
  // decoding.
  bytes.resize(wire.Receive(bytes).value());
  std::vector<uint8_t> plain;
  for (const char byte : bytes) plain.push_back(byte ^ 0x5A);
  // Each header is command, module and length, little-endian in 2, 2 and 4 bytes. The length
  // includes the header: 8 + 2 = 10 for the first frame, 8 for the second, which has no body.
  // 0x6B, 1 reads as 0x6B + 256 = 363. The body 0x08, 7 is protobuf field 1 holding the index.
  EXPECT_THAT(plain, ElementsAre(244, 0, 7, 0, 10, 0, 0, 0, 0x08, 7, /**/ 0x6B, 1, 12, 0, 8, 0, 0, 0));
  EXPECT_EQ(net.UpNetWorkFlow(), 18u);
}

TEST_F(Connections, SmallRequestsWaitForThePollOrForCompany) {
  Connect();
  net.SendDataToLogicServer(RequestOfSize(100));
  // 100 + 28 = 128 bytes still wait for the poll. Below, 100 + 29 = 129 crosses the limit and goes
  // out inside the send call, with no Update.
  net.SendDataToLogicServer(RequestOfSize(28));
  EXPECT_THAT(server.Receive(), IsEmpty());
  net.Update();
  EXPECT_EQ(server.Receive().Count(), 2);

  net.SendDataToLogicServer(RequestOfSize(100));
  net.SendDataToLogicServer(RequestOfSize(29));
  EXPECT_EQ(server.Receive().Count(), 2);
}

TEST_F(Connections, WhatTheSocketWillNotTakeLeavesLaterInOrder) {
  Connect();
  const int small = 4096;
  // A small send buffer makes the kernel refuse part of the roughly 800,000 bytes below, so the
  // rest stays in the session. The sends still return true, since queued data counts as accepted.
  setsockopt(game.Session()->GetSocket().Descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  PackageUseReq request = RequestOfSize(40'000);
  for (int i = 0; i < 20; ++i) {
    request.set_index(i);
    ASSERT_TRUE(net.SendDataToLogicServer(request));
  }
  // Without leftover bytes the rest of the test would prove nothing, hence an assertion rather
  // than an expectation.
  ASSERT_FALSE(game.Session()->IsSendBufferEmpty());

  // Closing does not lose them either. The window reopens in the system's time, not ours.
  game.Close();
  ASSERT_TRUE(RunUntilReally([&] { return net.SocketCount() == 0; }));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(server.Expect<PackageUseReq>().index(), i);
  // A close requested on this side fires no closed event, even though the socket outlived the call
  // to drain its bytes.
  EXPECT_THAT(events, ElementsAre("up"));
}

TEST_F(Connections, OnlyTheCachingSendSurvivesADisconnect) {
  EXPECT_FALSE(net.SendDataToLogicServer(PackageSortReq()));
  // Both sends return false while disconnected, but this one keeps its frame. The result therefore
  // doesn't tell a caller whether the data was lost.
  EXPECT_FALSE(net.SendDataToLogicServer_CacheOnDisconnect(PackageUseReq::kRequest, PackageUseReq()));
  Connect();
  net.SendData(game, EnterGame::kRequest, EnterGame());
  // Connecting does not flush the cache by itself; this call without arguments does. That is why
  // EnterGame, sent first, also arrives first.
  EXPECT_TRUE(net.SendDataToLogicServer());
  net.Update();

  const List<SandboxRequest> requests = server.Receive();
  ASSERT_EQ(requests.Count(), 2);
  EXPECT_EQ(requests[0].Command(), EnterGame::kRequest);
  EXPECT_EQ(requests[1].Command(), PackageUseReq::kRequest);
}

TEST_F(Connections, TheCacheStopsOneByteShortOfAFullFrame) {
  const auto cache = [&](int size) {
    net.SendDataToLogicServer_CacheOnDisconnect(PackageUseReq::kRequest, RequestOfSize(size));
  };
  // 491 frames of 100 bytes fill 49,100 of 49,152. Another 52 would fill the buffer exactly and is
  // refused, while 51 ends at 49,151 and fits, giving 492 frames in all.
  for (int i = 0; i < 491; ++i) cache(100);
  cache(52);
  EXPECT_TRUE(Logged("MakeSendData Failed For Command244, offset:49100, writeSize:52, buffSize:49152"));
  cache(51);
  Connect();
  EXPECT_FALSE(net.SendCmdToCenterServer(PackageSortReq::kRequest));
  EXPECT_TRUE(net.SendDataToLogicServer());
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 492);
}

TEST_F(Connections, AFailedSendIsNotRepeatedOnTheNextConnection) {
  Connect().Cut();
  // At 130 bytes the frame is over the 128-byte limit, so the socket is tried, and fails, within
  // this call. A smaller one would wait for the poll.
  EXPECT_FALSE(net.SendDataToLogicServer(RequestOfSize(130)));
  EXPECT_TRUE(Logged("socket send error:"));
  RunFrames();
  EXPECT_THAT(events, ElementsAre("up", "CLOSE_FLAG_ERROR"));

  Connect();
  net.SendDataToLogicServer(PackageSortReq());
  server.Expect<PackageSortReq>();
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

TEST_F(Connections, AnImpossibleLengthEndsTheConnection) {
  // The lengths sit just outside the valid range: 0 and 7 are shorter than the 8-byte header,
  // 49,153 is one above the maximum, and the last would be negative if read as signed.
  for (const uint32_t length : {0u, 7u, 49'153u, 0xFFFF'FFFFu}) {
    events.clear();
    handled = 0;
    // A good reply precedes the bad header in the same stream, and it must still be handled before
    // the connection ends.
    std::string stream = SandboxPeer::MakeFrame(PackageSortRet::kReply, "");
    NetPack{.cmdAndFlag = 153, .length = length}.AppendTo(stream);
    Connect().SendRaw(stream);
    RunFrames();
    EXPECT_TRUE(Logged(fmt::format("recv pack length {} out of range MAX_NET_PACK_LENGTH", length)));
    EXPECT_THAT(events, ElementsAre("up", "CLOSE_FLAG_ERROR"));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(net.SocketCount(), 0);
    EXPECT_FALSE(game.IsConnected());
  }
}

TEST_F(Connections, HeldRepliesResumeWithoutNewBytesEvenAfterThePeerHangsUp) {
  SandboxPeer& line = Connect();
  bool held = false;
  net.holdsDispatch = [&] { return held; };
  // The hold starts during the first reply, leaving two already sent. Later replies make the
  // comparison false, so it doesn't start again.
  inHandler = [&] { held = handled == 1; };
  for (int i = 0; i < 3; ++i) line.Send(PackageSortRet());
  line.Close();
  RunFrames(5);
  EXPECT_EQ(handled, 1);

  // The hold is lifted from the poll hook, and two frames leave room for a dispatch after that.
  // The line is closed by now, so the remaining replies can come only from what was already
  // received.
  net.afterPoll = [&] { held = false; };
  RunFrames(2);
  EXPECT_EQ(handled, 3);
}

TEST_F(Connections, AHandlerMayCloseReconnectOrShutEverythingDown) {
  // Shutting down says it succeeded, or the module list logs a failure at every exit.
  const Delegate<void()> deeds[] = {[&] { game.Close(); }, [&] { Dial(); }, [&] { EXPECT_TRUE(net.UnInit()); }};
  for (const auto& deed : deeds) {
    SandboxPeer& line = Connect();
    handled = 0;
    inHandler = deed;
    line.Send(PackageSortRet());
    line.Send(PackageSortRet());
    RunFrames(5);
    // Two replies were sent, but the first one's handler ended that connection, so the second must
    // not be dispatched, not even after a redial.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(net.SocketCount(), game.IsConnected() ? 1 : 0);
  }
  EXPECT_THAT(events, testing::Each("up"));
}

TEST_F(Connections, ASendThatFailsWhileBytesWaitEndsTheConnectionInThatPoll) {
  SandboxPeer& line = Connect();
  const int small = 4096;
  setsockopt(game.Session()->GetSocket().Descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(net.SendDataToLogicServer(RequestOfSize(40'000)));
  ASSERT_FALSE(game.Session()->IsSendBufferEmpty());

  line.Cut();
  // A single poll has to notice the error, log it, report the close and release the socket; no
  // further frames are run.
  net.Update();
  EXPECT_TRUE(Logged("socket send error:"));
  EXPECT_THAT(events, ElementsAre("up", "CLOSE_FLAG_ERROR"));
  EXPECT_EQ(net.SocketCount(), 0);
}

TEST_F(Connections, ClosingGivesUpAConnectThatIsUnderWay) {
  EXPECT_TRUE(Dial());
  // A second dial is refused while the first is pending, and it adds no "failed" event.
  EXPECT_FALSE(Dial());
  game.Close();
  EXPECT_EQ(net.SocketCount(), 0);

  // The same from a listener, in the poll in which both connects finish.
  Connection& login = net.GetLoginServerConnection();
  // Login is dialled first so that its event can close the game connection before that one reports
  // "up". The remaining socket is login's.
  login.RegisterConnectedEvent([&] { game.Close(); });
  login.Connect(SandboxServer::kHost, server.Port(NET_CONNECT_LOGIN_SERVER));
  EXPECT_TRUE(Dial());
  RunFrames(3);
  EXPECT_TRUE(login.IsConnected());
  EXPECT_FALSE(game.IsConnected() || game.IsConnecting());
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(net.SocketCount(), 1);
}

TEST_F(Connections, EveryFailedConnectIsReportedOnce) {
  // Refused before any name server is asked.
  EXPECT_FALSE(Dial("no..such..host"));
  EXPECT_THAT(events, ElementsAre("failed"));

  // The temporary listener is gone once this statement ends, so the port has nobody behind it when
  // the frames run.
  game.Connect(SandboxServer::kHost, LoopbackListener(0).Port());
  RunFrames(3);
  EXPECT_THAT(events, ElementsAre("failed", "failed"));
  EXPECT_FALSE(game.IsConnecting());
  EXPECT_EQ(net.SocketCount(), 0);
}

TEST_F(Connections, AListenerMayRetryFromInsideAFailedConnect) {
  // Registering adds a listener beside the fixture's, which keeps recording. The short circuit
  // stops a redial after success.
  game.RegisterConnectedEvent([&](Connection&, bool success) { success || Dial("http://127.0.0.1"); });
  // The outer call reports its own failure even though the retry made inside it is already under
  // way.
  EXPECT_FALSE(Dial(""));
  EXPECT_TRUE(game.IsConnecting());
  RunFrames();
  EXPECT_THAT(events, ElementsAre("failed", "up"));
}

// A listener whose queue is full leaves a connect unanswered: it is not up until the peer answers.
TEST_F(Connections, AConnectIsNotUpBeforeThePeerAnswers) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const Socket listening(socket(AF_INET, SOCK_STREAM, 0));
  ASSERT_EQ(bind(listening.Descriptor(), generic, sizeof address), 0);
  // With a backlog of 0, the filler's connection takes up the queue and is not accepted, so it has
  // to stay open for the whole test.
  ASSERT_EQ(listen(listening.Descriptor(), 0), 0);
  socklen_t size = sizeof address;
  // Binding to port 0 lets the system choose; this writes the chosen port back into address for
  // both connects.
  ASSERT_EQ(getsockname(listening.Descriptor(), generic, &size), 0);
  const Socket filler(socket(AF_INET, SOCK_STREAM, 0));
  ASSERT_EQ(connect(filler.Descriptor(), generic, sizeof address), 0);

  EXPECT_TRUE(game.Connect(SandboxServer::kHost, ntohs(address.sin_port)));
  RunFrames(3);
  EXPECT_TRUE(game.IsConnecting());
  EXPECT_THAT(events, IsEmpty());
  game.Close();
}

// A host name is looked up, one of its addresses drawn, and the one drawn is logged.
TEST_F(Connections, AHostNameIsLookedUpAndTheAddressDrawnIsLogged) {
  std::vector<std::string> lines;
  // Declared after lines, so it is destroyed first and cannot write into a dead vector.
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  SetLogPrinting(false);
  GlobalSettings::logLevel = 3;
  std::vector<testing::Matcher<std::string>> drawable;
  // Which address gets drawn isn't known beforehand, so each resolved one becomes an acceptable
  // match.
  for (const IpAddress& address : IpAddress::Resolve("localhost")) {
    drawable.push_back(testing::HasSubstr("ip=" + address.ToString()));
  }
  ASSERT_THAT(drawable, testing::Not(IsEmpty()));

  EXPECT_TRUE(Dial("localhost"));
  EXPECT_THAT(lines, testing::Contains(testing::AnyOfArray(drawable)));
}

TEST_F(Connections, ALiteralIpv6AddressGetsAnIpv6Socket) {
  if (!Socket(socket(AF_INET6, SOCK_STREAM, 0)).IsOpen()) GTEST_SKIP() << "this system has no IPv6";
  // An IPv4-mapped address needs an IPv6 socket yet reaches an IPv4 listener, so the server needs
  // no IPv6 of its own.
  Dial("::ffff:127.0.0.1");
  RunFrames();
  EXPECT_THAT(events, ElementsAre("up"));
}

}  // namespace
}  // namespace kelm
