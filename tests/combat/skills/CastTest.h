// The fixture for casting skills by hand: an empty town, and a server that answers no cast.
#pragma once

#include "combat/skills/ISkill.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/Actor.h"

namespace kelm {

class CastTest : public InWorld {
 protected:
  // The sandbox has a skill of each process type under this id plus the type.
  static constexpr int kSamples = 290001000;

  CastTest();

  static Ref<Actor> Me();
  // Places are given from where the player began, who faces along z.
  Ref<Actor> AddBoar(Vec3 offset);
  Ref<Actor> AddPlayer(Vec3 offset);
  void Remove(const Ref<Actor>& actor);
  void PutBack(const Ref<Actor>& caster) const;

  // In the form that the skill needs, and with what else it needs: the server's points, a ring of balls.
  Ref<ISkill> CastAt(int skillId, const Ref<Actor>& caster, const List<Ref<Actor>>& targets);
  // Runs frames until the object is free again.
  void Finish(const Ref<ISkill>& skill);
  // Those that have come since the last call.
  List<SyncSkillTargetList> Reports();
  static List<uint64_t> IdsOf(const List<Ref<Actor>>& actors);

  // Once it has come into the client's scene.
  Ref<Actor> Arrival(const SandboxWorld::Creature& creature);

  SandboxWorld& world = SandboxWorld::Of(server);
  const Vec3 start{60, 0, 44};  // With open ground ahead.
};

}  // namespace kelm
