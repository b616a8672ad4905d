// What the sandbox keeps of a role's titles and achievements, and the hooks by which the world's events count towards
// the achievements: a kill, a new level and a purchase in the mall each call one of them.
//
//   SandboxAchievements::Killed(server, monsterId);
#pragma once

#include <cstdint>
#include <map>

#include "base/List.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxServer;

struct SandboxTitles {
  struct Owned {
    uint64_t start = 0;  // Unix seconds
    uint32_t param = 0;
  };

  // The playing role's, with its first titles given the first time.
  static SandboxTitles& Of(SandboxServer& server);
  // Gives the title from now and tells the client; one owned already is left as it is.
  static void Grant(SandboxServer& server, uint32_t titleId);
  // Gives the titles of the levels up to this one.
  static void LevelReached(SandboxServer& server, uint32_t level);
  // What wearing the title for its attributes gives, as the server numbers attributes; nothing for an unknown id.
  static List<Attr> Gives(uint32_t titleId);

  std::map<uint32_t, Owned> owned;
  bool furnished = false;
};

struct SandboxAchievements {
  struct Progress {
    uint32_t count = 0;
    uint32_t status = 1;  // 1 under way, 2 done, 3 reward taken
  };

  static SandboxAchievements& Of(SandboxServer& server);
  static void Killed(SandboxServer& server, int monsterId);
  static void LevelReached(SandboxServer& server, uint32_t level);
  static void Bought(SandboxServer& server, uint32_t itemId, int64_t count);

  std::map<uint32_t, Progress> progress;  // by achievement
  std::map<uint32_t, uint32_t> points;    // by kind
  std::map<uint32_t, uint32_t> boxes;     // by kind: bit i is the kind's i-th box, taken
};

}  // namespace kelm
