// The fixture for the network without the rest of the client: GameNetWork, ticked every frame, and a sandbox.
#pragma once

#include "net/GameNetWork.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

namespace kelm {

Connection& ClientConnection(NetConnectType port);

class NetTest : public EngineTest {
 protected:
  // The handler table starts empty.
  NetTest();

  // Connects the client to one of the sandbox's ports, and returns the server's end.
  SandboxPeer& Connect(NetConnectType port = NetConnectType::NET_CONNECT_GAME_SERVER);

  GameNetWork& net = GameNetWork::Inst();
  TestServer server;

 private:
  List<Ptr<SandboxPeer>> m_peers;
};

}  // namespace kelm
