// The fixture for maps on their own: a started client that is connected to the game server, with nobody logged in.
#pragma once

#include "tests/support/ClientTest.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

class MapTest : public StartedClient {
 protected:
  static constexpr int kTown = 100001;
  static constexpr int kField = 100002;
  static constexpr auto kLoaded = ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS;

  // The maps open no main screen, and the server answers neither loads nor transfers.
  MapTest();

  void Enter(int mapId);
  // Runs frames until no load runs and the loading screen has gone.
  void FinishLoading();

  SceneMgr& scene = SceneMgr::Inst();
};

}  // namespace kelm
