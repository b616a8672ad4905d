// A new team opens the team's own window, and the tracker's team tab the window of a player without one. Their
// templates come with another part of the team's work; until they are there, opening one logs that it is missing,
// which these tests expect.
#pragma once

#include <string>

#include "tests/support/Errors.h"

namespace kelm {

inline void ClaimTeamWindow() {
  for (const std::string& line : TakeErrors()) {
    bool missing = false;
    for (const char* name : {"UICreateTeam", "uicreateteam", "Team/TeamUI", "team/teamui"}) {
      missing |= line.find(name) != std::string::npos;
    }
    EXPECT_TRUE(missing) << "unexpected error: " << line;
  }
}

}  // namespace kelm
