/*
 * Pumps the sandbox server once a frame and lets a test step in between a request and its scripted
 * answer. Step logs what has arrived and queues it in m_awaitingScript, where it stays for
 * kScriptLatency frames before the script gets it. Expect marks an entry of the log and keeps it
 * in m_lastExpected; Reply needs that entry, and takes it off the queue to answer in the script's
 * place. Waits run frames, so Step goes on working inside them.
 */
#include "tests/support/TestServer.h"

#include <map>

#include "base/EnumNames.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "net/GameNetWork.h"
#include "net/transport/NetSession.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Folders.h"
#include "tests/support/NetTest.h"

namespace kelm {

using enum NetConnectType;

constexpr NetConnectType kPorts[] = {NET_CONNECT_LOGIN_SERVER, NET_CONNECT_ZONE_SERVER, NET_CONNECT_GAME_SERVER};

// A small request leaves with the client's next poll, and we read it at the start of the frame after.
constexpr int kRequestTravelFrames = 2;

TestServer::TestServer() {
  PackedContent::folder = BuildFolder() / "content/assets";
  // The tests of relations, chat, mail and teams need people the role knows; a test of a new player's first steps
  // switches this off, as the sandbox program has it.
  State<Accounts>().newRolesHaveAcquaintances = true;
  FrameLoop::At(FramePhase::Input) += {this, &TestServer::Step};
}

void TestServer::Step() {
  // A port may have no session yet, so this is tried again in each frame.
  for (const NetConnectType port : kPorts) {
    if (const auto& session = ClientConnection(port).Session()) MakeImmediate(session->GetSocket());
  }
  for (SandboxRequest& request : Receive()) {
    m_awaitingScript.Add(m_log.Add(New<Entry>(std::move(request), Clock::FrameNumber())));
  }
  // Entries queue in order of arrival, so the loop can stop at the first that is too young. A
  // request that arrives in frame 100 can still be replied to in frame 103, and goes to its script
  // in frame 104.
  while (!m_awaitingScript.IsEmpty() && Clock::FrameNumber() - m_awaitingScript[0]->arrival >= kScriptLatency) {
    const Ptr<Entry> entry = m_awaitingScript.RemoveAt(0);
    // A muted request leaves the queue as well, but with scripted still false: Reply may answer it
    // later, and Settle does not wait for it.
    entry->scripted = !m_muted.contains(entry->request.Command()) && Answer(entry->request);
  }
  Transmit(Clock::UnscaledDeltaTime());
}

// Requests that came before the call count too. Each entry serves one Expect, so two equal
// requests need two calls.
SandboxRequest TestServer::Expect(ClientToServerCmd command) {
  const auto arrived = [&] {
    m_lastExpected =
        m_log.Find([&](const auto& entry) { return !entry->expected && entry->request.Command() == command; });
    return static_cast<bool>(m_lastExpected);
  };
  if (!RunUntil(arrived)) Fail("the client did not send {}. It sent:{}", EnumName(command), UnexpectedNames());
  m_lastExpected->expected = true;
  return m_lastExpected->request;
}

// Marks nothing as expected, so asking twice gives the same count if nothing new arrives.
int TestServer::Unexpected(ClientToServerCmd command) {
  RunFrames(kRequestTravelFrames);
  return m_log.Where([&](const auto& entry) { return !entry->expected && entry->request.Command() == command; })
      .Count();
}

// Empties the log alone. Requests still in m_awaitingScript get their scripted answers all the
// same.
void TestServer::ForgetRequests() {
  RunFrames(kRequestTravelFrames);
  m_log.Clear();
}

void TestServer::Reply(ServerToClientCmd command, const Message& message) {
  if (!m_lastExpected) Fail("there is no request to reply to: Expect one first, or Push");
  if (m_lastExpected->scripted) {
    Fail("the sandbox has answered {} already: Mute it before it is sent", EnumName(m_lastExpected->request.Command()));
  }
  // Must come before Deliver, which runs frames in which Step could hand this entry to its script,
  // and the client would be answered twice.
  m_awaitingScript.Remove(m_lastExpected);
  Deliver(*m_lastExpected->request.peer, SandboxPeer::MakeFrame(command, message.Encode()));
}

void TestServer::Push(ServerToClientCmd command, const Message& message) { PushBody(command, message.Encode()); }

void TestServer::PushBody(ServerToClientCmd command, std::string_view body) {
  const Ptr<SandboxPeer> peer = Peer();
  if (!peer) Fail("cannot push {}: the client is not connected", EnumName(command));
  Deliver(*peer, SandboxPeer::MakeFrame(command, body));
}

void TestServer::Mute(ClientToServerCmd command) { m_muted.insert(command); }

void TestServer::Settle() {
  // One quiet moment is not enough: a request that the client has just sent shows up nowhere until
  // it arrives. So quiet must hold again after the travel frames.
  const auto staysQuiet = [&] {
    if (!IsQuiet()) return false;
    RunFrames(kRequestTravelFrames);
    return IsQuiet();
  };
  if (!RunUntil(staysQuiet)) Fail("the client and the sandbox do not fall quiet:{}", Noise());
}

void TestServer::Deliver(SandboxPeer& peer, std::string_view frame) {
  if (!peer.IsOpen()) Fail("the connection is closed");
  const NetConnectType port = peer.Port();
  peer.SendRaw(frame);
  // Waits by port, not by peer, since the connection may go away while the frames run.
  if (!RunUntil([&] { return IsDelivered(port); })) Fail("the client does not get to the reply");
}

// Looks at each place where bytes can wait: the peer's queue, the session's received data and the
// client's socket. A port without a session has nobody to read, and counts as delivered if its
// peer has nothing queued.
bool TestServer::IsDelivered(NetConnectType port) const {
  const Ptr<SandboxPeer> peer = Peer(port);
  if (peer && peer->HasQueuedBytes()) return false;
  const Ptr<NetSession>& session = ClientConnection(port).Session();
  return !session || (session->GetRecvData().empty() && session->GetSocket().Available() == 0);
}

bool TestServer::IsQuiet() const {
  if (GameNetWork::Inst().IsDispatchHeld()) return false;
  return m_awaitingScript.IsEmpty() && std::ranges::all_of(kPorts, [&](auto port) { return IsDelivered(port); });
}

std::string TestServer::Noise() const {
  std::string noise;
  if (GameNetWork::Inst().IsDispatchHeld()) noise += " the client holds back what it has received;";
  if (!m_awaitingScript.IsEmpty()) noise += fmt::format(" {} requests wait for the sandbox;", m_awaitingScript.Count());
  for (const NetConnectType port : kPorts) {
    if (!IsDelivered(port)) noise += fmt::format(" replies wait for the client on {};", EnumName(port));
  }
  // A client that sends one request over and over is the usual cause.
  std::map<ClientToServerCmd, int> sent;
  for (const auto& entry : m_log) ++sent[entry->request.Command()];
  const auto most = std::ranges::max_element(sent, {}, [](const auto& pair) { return pair.second; });
  // With an empty log there is no maximum, and nothing is added.
  if (most != sent.end()) noise += fmt::format(" it sent {} most, {} times", EnumName(most->first), most->second);
  return noise;
}

std::string TestServer::UnexpectedNames() const {
  std::string names;
  for (const auto& entry : m_log) {
    if (!entry->expected) names += fmt::format(" {}", EnumName(entry->request.Command()));
  }
  return names.empty() ? " nothing" : names;
}

}  // namespace kelm
