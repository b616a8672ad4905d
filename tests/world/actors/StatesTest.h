// The fixture for watching actors go through their states, with the sandbox's real figures.
#pragma once

#include <vector>

#include "base/Format.h"
#include "config/tables/Monster.h"
#include "protocol/Attributes.h"
#include "tests/support/MapTest.h"
#include "world/actors/Actor.h"
#include "world/actors/RoleVocation.h"

namespace kelm {

class StatesTest : public MapTest {
 protected:
  enum class Loaded { No, Yes };

  StatesTest();

  // Each stands idle with its model, unless it is not to be waited for.
  Ref<Actor> MainPlayer();
  // Bare-handed unless it wears a weapon, an equipment row's id.
  Ref<Actor> AddPlayer(RoleVocation profession, uint32_t weapon = 0);
  // A boar, unless the row names another model.
  Ref<Actor> AddMonster(MonsterMonsterConfig row, Loaded loaded = Loaded::Yes);
  Ref<Actor> AddSummon();
  static void AwaitModel(const Ref<Actor>& actor);

  // What the whole body plays.
  static std::string Clip(const Ref<Actor>& actor);
  // These run frames: until the state changes, and for that long.
  static float SecondsInState(const Ref<Actor>& actor);
  static std::vector<enumActorState> StatesWithin(const Ref<Actor>& actor, float seconds);
  static void ExpectPlaysOnce(const Ref<Actor>& actor, enumActorState state, enumActorState then);

 private:
  Ref<Actor> Add(enumSceneSpriteType kind);
  static Ref<Actor> Introduce(const Ref<Actor>& actor, Loaded loaded);

  uint64_t m_lastId = 900'000'000;
};

}  // namespace kelm
