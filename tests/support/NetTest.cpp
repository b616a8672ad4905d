/*
 * Runs the client's GameNetWork against a sandbox server. The constructor sets up the handler
 * table and has the network updated in every frame, without which Connect would wait in vain.
 */
#include "tests/support/NetTest.h"

#include "engine/scene/FrameLoop.h"

namespace kelm {

Connection& ClientConnection(NetConnectType port) {
  GameNetWork& net = GameNetWork::Inst();
  if (port == NetConnectType::NET_CONNECT_LOGIN_SERVER) return net.GetLoginServerConnection();
  if (port == NetConnectType::NET_CONNECT_ZONE_SERVER) return net.GetZoneServerConnection();
  // Any other port falls to the logic server's connection.
  return net.GetLogicServerConnection();
}

NetTest::NetTest() {
  net.Handlers().Init(static_cast<int>(ServerToClientCmd::LOGIC_TO_CLIENT_PROTOCOL_COUNT));
  FrameLoop::At(FramePhase::Update) += {&net, &GameNetWork::Update};
}

SandboxPeer& NetTest::Connect(NetConnectType port) {
  Connection& connection = ClientConnection(port);
  // On a second connect the server may still hold the earlier peer, so the wait is for a different
  // one.
  const Ptr<SandboxPeer> old = server.Peer(port);
  connection.Connect(SandboxServer::kHost, server.Port(port));
  const auto stands = [&] { return connection.IsConnected() && server.Peer(port) && server.Peer(port) != old; };
  if (!RunUntil(stands)) Fail("cannot connect to the sandbox");
  // The list holds on to the peer, so the returned reference lasts as long as the fixture.
  return *m_peers.Add(server.Peer(port));
}

}  // namespace kelm
