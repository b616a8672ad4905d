// What the sandbox keeps of a role's seven-day goals: the day its event began, each goal's status and count, the
// progress and the progress boxes taken. A login, a level and a kill meet goals through one hook call each:
//
//   SandboxSevenDays::Killed(server, monsterId);
//   SandboxSevenDays::LevelReached(server, level);
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace kelm {

class SandboxServer;

struct SandboxSevenDays {
  static constexpr uint32_t kTotalProgress = 100;
  static constexpr uint32_t kProgressPerReward = 10;

  // The playing role's; its event begins on the day it is first asked for.
  static SandboxSevenDays& Of(SandboxServer& server);
  static void Killed(SandboxServer& server, int monsterId);
  static void LevelReached(SandboxServer& server, uint32_t level);

  int64_t firstDay = 0;                  // days since 1970 on the server's clock; 0 before the event began
  int64_t toldDay = 0;                   // the event's day last told to the role
  std::map<uint32_t, uint32_t> status;   // by goal; absent is not reached
  std::map<uint32_t, uint32_t> counted;  // by goal: what the role has done of it
  uint32_t kills = 0;
  uint32_t progress = 0;
  std::set<uint32_t> boxes;  // progress boxes taken
};

}  // namespace kelm
