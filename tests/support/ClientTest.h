// The fixtures that run the real client, headless on a simulated clock, with the sandbox behind it.
//
//   TEST_F(StartedClient, ...) { player.Open(WinID::Login); }
#pragma once

#include "sandbox/server/ResourceService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

namespace kelm {

// For tests of the start-up itself: the servers are up, and the client is not launched yet.
class ClientTest : public EngineTest {
 protected:
  enum class Install { Full, Minimum };

  ClientTest();
  ~ClientTest() override;

  // Makes the game, which starts with the next frame. Frames wait for its web requests, but not for bundle downloads.
  void Launch(Install install = Install::Full);
  // Runs frames until the start-up hands over to the login scene. Throws, with what is on screen, if it does not.
  void FinishStartUp();

  static std::filesystem::path ServiceFolder();

  HttpServer http;
  TestServer server;
  TestPlayer player;
};

// The client has started up from the full install, and has just asked for the login scene.
class StartedClient : public ClientTest {
 protected:
  StartedClient();
};

}  // namespace kelm
