/*
 * Readies a started client to load maps on their own. The constructor gives every map the same
 * init script and mutes requests that loading and connecting would send, and only then connects to
 * the game server. Both it and Enter wait for loads through FinishLoading, which fails if a load
 * does not end.
 */
#include "tests/support/MapTest.h"

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "protocol/Login.h"
#include "protocol/World.h"
#include "tests/support/NetTest.h"

namespace kelm {

MapTest::MapTest() {
  FinishLoading();
  for (const Row<MapMapConfig>& map : ConfigMgr::Inst().MapMap.configs()) map->mapInitScript = "LoginTest";
  server.Mute(kLoaded);
  server.Mute<TransSceneReq>();
  server.Mute<ClientLoginGateReq>();  // Sent at the connect, and would be refused with an alert.

  constexpr auto port = NetConnectType::NET_CONNECT_GAME_SERVER;
  ClientConnection(port).Connect(SandboxServer::kHost, server.Port(port));
  if (!RunUntil([&] { return ClientConnection(port).IsConnected(); })) Fail("cannot connect to the sandbox");
}

void MapTest::Enter(int mapId) {
  scene.LoadScene(mapId, true);
  FinishLoading();
}

void MapTest::FinishLoading() {
  if (!RunUntil([this] { return !scene.IsLoading(); }, 30)) Fail("map {} never loads", scene.m_sceneID);
  // The loading screen outlasts the load by a few frames.
  RunFrames(5);
}

}  // namespace kelm
