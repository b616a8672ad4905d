// Fights in the sandbox. It takes the client's word for whom a skill has hit; a monster that is hit chases the role and
// hits back until either dies or the role gets away. Nothing is left to chance, so a fight always goes the same way.
// A role that falls stays down until the client asks for a relive (replies/Pk.cpp).
// A monster gives experience, and leaves gold and a piece of equipment that the role could wear and has not got yet,
// while there is one.
//
//   SandboxCombat::Of(server).GiveBuff(world.PlayerId(), kStunned, 2);
#pragma once

#include <optional>

#include "protocol/Combat.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm {

class SandboxCombat {
 public:
  using Creature = SandboxWorld::Creature;

  static SandboxCombat& Of(SandboxServer& server);

  // The role casts a skill, which costs the mana its row asks at the level the role knows it.
  void RoleCasts(int skillId);
  // One hit of the role's skill.
  void RoleHits(int skillId, const List<uint64_t>& targets);
  // A monster or another player casts, and hits its target a moment later.
  void Cast(const Creature& caster, int skillId, uint64_t targetId);
  void GiveBuff(uint64_t receiverId, int bagId, float seconds);
  // Out of a fight the role's health and mana come back, a little every few seconds, until they are full. Whatever
  // leaves her short calls this; it does nothing while the steps already run.
  void Recover();

 private:
  struct Bout {
    uint64_t serial = 0;  // Which provocation the monster's turns belong to.
    int blows = 0;
    double heldUntil = 0;  // By a stun or by frost.
  };

  void Land(uint64_t casterId, int skillId, const List<uint64_t>& targets, uint32_t strength);
  template <class Entry>
  bool Change(Entry& entry, uint64_t targetId, DigPerfor::Type kind, uint32_t amount);
  void Aftermath(uint64_t casterId, uint64_t targetId);
  void Poison(uint64_t victimId, uint32_t amount, int ticks);
  // The first in the table's order.
  std::optional<ItemProtoInfo> Spoil() const;

  void Provoke(const Creature& monster);
  void Act(const Creature& monster, uint64_t serial);
  void EndBout(const Creature& monster);
  // The role has fallen: whatever fought her lets her be, goes home and heals, so that she gets up out of its fight.
  void LetTheFallenBe();
  void SendFightState(bool inCombat);
  // The level at which the role knows the skill, at least 1.
  uint32_t LevelOf(int skillId) const;

  uint64_t HealthOf(uint64_t id) const;
  Vec3 PositionOf(uint64_t id) const;
  SandboxWorld& World() const;
  template <class T>
  void Send(const T& message, ServerToClientCmd command = T::kReply);

  SandboxServer* m_server = nullptr;  // It owns this.
  Dict<uint64_t, Bout> m_bouts;       // By monster.
  uint64_t m_lastBout = 0;
  int m_hits = 0;
  uint32_t m_lastBuff = 0;
  double m_wardedUntil = 0;  // The role's.
  bool m_recovering = false;
};

}  // namespace kelm
