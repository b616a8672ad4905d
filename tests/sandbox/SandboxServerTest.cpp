#include "engine/scene/Clock.h"
#include "protocol/Login.h"
#include "sandbox/server/Script.h"
#include "tests/support/BareLine.h"
#include "tests/support/Errors.h"
#include "tests/support/NetTest.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

using enum NetConnectType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The client never sends this request, so scripts for it disturb no other test.
using Question = ClientToCenterQavoPreLoginReq;
using Response = CenterToClientQavoPreLoginRsp;

struct Tally {
  uint32_t asked = 0;
};

AFTER(ClientToCenterQavoPreLoginReq) {
  Response response;
  response.set_result(10 * server.State<Tally>().asked);
  client.Send(response);
}

ANSWER(ClientToCenterQavoPreLoginReq) {
  Response response;
  response.set_result(++server.State<Tally>().asked);
  client.Send(response);
}

class Sandbox : public NetTest {
 protected:
  Sandbox() {
    net.Handlers().RegistNetPackHandle(Response::kReply, [this](std::string_view body, NetSession&) {
      results.push_back(Decode<Response>(body).result());
    });
  }

  std::vector<uint32_t> results;
};

TEST_F(Sandbox, ScriptsAnswerInTurnAndRememberAcrossConnections) {
  for (int i = 0; i < 2; ++i) {
    Connect();
    net.SendDataToLogicServer(LeaveGame());
    net.SendDataToLogicServer(Question());
    server.Settle();
  }
  EXPECT_THAT(results, ElementsAre(1, 10, 2, 20));
}

// A burst of requests that do not decode, from a connection that never logged in, is worked a few at a turn: a login
// on another connection is answered in the first turn. Past its budget of failures the connection is cut, and the log
// says so once among a few lines.
TEST_F(Sandbox, ABurstOnOneConnectionHoldsUpNoOtherAndTooManyFailuresCutIt) {
  LoadSandboxTables();
  BareLine flood(server, NET_CONNECT_GAME_SERVER);
  BareLine probe(server, NET_CONNECT_LOGIN_SERVER);
  constexpr int kBurst = 2000;
  for (int i = 0; i < kBurst; ++i) flood.Send(ClientLoginGateReq::kRequest, "\xff\xff\xff");
  ClientLoginReq login;
  login.set_sdkString("probe");
  probe.Send(login);

  const List<SandboxRequest> turn = server.Receive();
  const auto ofTheFlood = [](const SandboxRequest& request) { return request.peer->Port() == NET_CONNECT_GAME_SERVER; };
  EXPECT_GT(turn.Where(ofTheFlood).Count(), 0);
  EXPECT_LE(turn.Where(ofTheFlood).Count(), SandboxServer::kMostRequestsPerTurn);
  ASSERT_EQ(turn.Count() - turn.Where(ofTheFlood).Count(), 1) << "the login came in the same turn";
  for (const SandboxRequest& request : turn) server.Answer(request);
  EXPECT_TRUE(probe.Await<ClientLoginRsp>());

  ASSERT_TRUE(RunUntil([&] {
    try {
      return flood.IsClosed();
    } catch (const SocketError&) {
      return true;  // reset, as a cut line is
    }
  }));
  EXPECT_TRUE(Logged(fmt::format("sandbox: a connection has sent {} requests that could not be answered, and is cut",
                                 SandboxPeer::kMostFailedRequests)));
  EXPECT_LE(TakeErrors().size(), 4u);
}

TEST_F(Sandbox, ATestMayReplyInTheScriptsPlaceButNotAfterIt) {
  Connect();
  net.SendDataToLogicServer(Question());
  server.Expect<Question>();
  server.Reply<Response>(ERetCode::RET_MONEY_LACK);
  EXPECT_THAT(results, ElementsAre(3));
  server.Settle();
  EXPECT_THAT(results, ElementsAre(3));

  net.SendDataToLogicServer(Question());
  server.Settle();
  server.Expect<Question>();
  EXPECT_THAT([&] { server.Reply<Response>(); }, ThrowsMessage<Fault>(HasSubstr("Mute it")));

  results.clear();
  server.Mute<Question>();
  net.SendDataToLogicServer(Question());
  server.Settle();
  EXPECT_THAT(results, IsEmpty());
  EXPECT_THAT([&] { server.Expect<LeaveGame>(); }, ThrowsMessage<Fault>(HasSubstr("It sent: CLIENT_TO_CENTER_QAVO")));
}

// A request passed on for a connection that has closed, as a team's transfer is after a cut, is dropped unanswered.
TEST_F(Sandbox, ARequestWithoutItsConnectionIsDropped) {
  SandboxRequest orphan;
  orphan.header.SetCmd(static_cast<uint16_t>(Question::kRequest));
  EXPECT_TRUE(Script::Run(server, orphan));
  EXPECT_EQ(server.State<Tally>().asked, 0u);
}

TEST_F(Sandbox, EachPortIsItsOwnConnection) {
  uint64_t serverTime = 0;
  net.Handlers().RegistNetPackHandle(ServerToClientCmd::LOGIN_TO_CLIENT_PING, [&](std::string_view body, NetSession&) {
    serverTime = Decode<PingRsp>(body).currentmsTime();
  });
  Connect(NET_CONNECT_LOGIN_SERVER);
  Connect(NET_CONNECT_ZONE_SERVER);
  net.SendDataToLoginServer(ClientToServerCmd::CLIENT_TO_LOGIN_PING, PingLogicServer());
  net.SendDataToZoneServer(ClientToServerCmd::CLIENT_TO_ZONE_PING, PingLogicServer());
  EXPECT_EQ(server.Expect(ClientToServerCmd::CLIENT_TO_ZONE_PING).peer->Port(), NET_CONNECT_ZONE_SERVER);
  server.Settle();
  EXPECT_NEAR(serverTime, Clock::UtcNow().UnixMilliseconds(), 500);
}

TEST_F(Sandbox, TheLineCanBeDelayedAndCut) {
  SandboxPeer& line = Connect();
  line.faults.delay = 1;
  line.faults.cutAfter = 15;  // half way through the second frame
  line.Send(Response());
  line.Send(Response());
  RunSeconds(0.9f);
  EXPECT_THAT(results, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(results, ElementsAre(0));
  EXPECT_FALSE(line.IsOpen());
}

}  // namespace
}  // namespace kelm
