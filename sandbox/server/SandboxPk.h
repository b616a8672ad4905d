// Player killing in the sandbox: the role's mode, killing value and red list live in its `info`; bots that the role
// kills, and bots that kill the role, are settled here. A kill in the Kill mode of a player who is not wanted raises
// the killer's value by one; a killer of the role goes on the role's red list. A death costs one of the first stack in
// the bag, unless the charm is carried.
//
//   SandboxPk::Of(server).Hunt(bot);   // the bot attacks the role until one of them is dead
#pragma once

#include <cstdint>

#include "sandbox/server/SandboxWorld.h"

namespace kelm {

class SandboxPeer;
struct SandboxRole;

class SandboxPk {
 public:
  static constexpr uint32_t kKillMode = 3;

  static SandboxPk& Of(SandboxServer& server);
  // Opens player killing to the playing role once it has the level for it, and tells the client so, once.
  static void OpenAtItsLevel(SandboxServer& server);
  // Tells the client the role's player-killing mode, as a change of mode.
  static void TellMode(SandboxPeer& client, const SandboxRole& role);

  // The role killed another player.
  void RoleKilled(const SandboxWorld::Creature& victim);
  // The role was killed by that creature, or by nobody known for an id of none.
  void RoleDies(uint64_t killerId);
  // Sets the bot on the role: it casts at it every little while until one of them falls or it is far away.
  void Hunt(const SandboxWorld::Creature& bot);
  // The red list of the role, as 101 and 633 carry it.
  void MarkRed(uint64_t characterId, bool isAdd);

 private:
  void Strike(const SandboxWorld::Creature& bot);
  SandboxWorld& World() const;

  SandboxServer* m_server = nullptr;  // It owns this.
};

}  // namespace kelm
