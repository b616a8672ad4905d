// What the sandbox keeps of the arena, the duels and the world bosses. The arena's ranks mix the bots with the robots
// of the robot table; a fight or a duel is fought out (`SandboxBout.h`) unless a test or the game master decides it.
// The world bosses live, die and come back on the server's clock, so that a test advances their schedule by letting
// time pass.
//
//   SandboxBosses::Of(server).Kill(server, 1, 300);   // boss 1 dies, and returns in five minutes
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/List.h"

namespace kelm {

class SandboxServer;

struct SandboxArena {
  struct Fighter {
    uint64_t id = 0;    // a bot, or a robot's row
    uint32_t type = 0;  // 1 for a player
    uint32_t rank = 0;
  };

  // The playing role's own.
  static SandboxArena& Of(SandboxServer& server);

  // The role's card is the one with its id; it joins at the bottom the first time.
  Fighter& Own(uint64_t roleId);
  // The four above the role, best first.
  List<Fighter> Opponents(uint64_t roleId, int shift) const;

  std::vector<Fighter> ranks;
  int challengesToday = 0;
  uint64_t day = 0;  // of challengesToday, in server days
  int shift = 0;     // a refresh offers the next ones up
  int streak = 0;
  uint32_t bestRank = 0;
  std::optional<bool> nextWin;  // the next fight's end, by the game master's word; fought out otherwise
  std::optional<Fighter> fighting;
  uint64_t rival = 0;  // the creature of the fight's opponent
};

struct SandboxDuels {
  static SandboxDuels& Of(SandboxServer& server);

  uint64_t opponent = 0;  // the bot of the pairing, 0 for none
  bool inDuel = false;
  std::optional<uint32_t> nextResult;  // 0 even, 1 a win, 2 a loss, by the game master's word; fought out otherwise
  uint64_t rival = 0;                  // the creature of the opponent in the Circle
};

struct SandboxBosses {
  struct Boss {
    uint32_t id = 0;
    bool alive = true;
    uint64_t reliveTime = 0;  // server seconds
    int deaths = 0;           // tells a death from the one before it, for the return that was scheduled
  };

  static SandboxBosses& Of(SandboxServer& server);

  // The state of every boss of the boss list, alive at first.
  std::vector<Boss>& All();
  // It dies and returns after that many seconds, telling the client both times.
  void Kill(SandboxServer& server, uint32_t bossId, uint32_t returnsIn);
  // A monster has fallen in a fight: if it is a boss of the list, that boss dies for its cool-down.
  static void Killed(SandboxServer& server, int monsterId);
  void Notify(SandboxServer& server);

  std::vector<Boss> bosses;
  uint32_t watched = 0;
};

}  // namespace kelm
