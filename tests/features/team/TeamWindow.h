// A new team opens the team's own window, and the tracker's team tab the window of a player without one. Both hide
// the main screen; a test that goes on on the main screen closes them first.
#pragma once

#include "tests/support/EngineTest.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

inline void ClaimTeamWindow() {
  for (const WinID id : {WinID::CreateTeam, WinID::Team}) {
    if (UIMgr::Inst().GetWinShow(id)) UIMgr::Inst().Close(id);
  }
  RunFrames(3);
}

}  // namespace kelm
