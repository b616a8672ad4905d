// A warrior in the town with every skill of the profession, and nobody else around.
#pragma once

#include "combat/controls/SkillScopeProjector.h"
#include "engine/toolkit/controls/Button.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {

// World() changes the sandbox server's side and Hero() reads the client's, so the helpers that
// change the server wait or settle before a test looks at the client.
class SkillControlsTest : public InWorld {
 protected:
  static constexpr int kStrike = 290000111;
  static constexpr int kCleave = 290000120;
  static constexpr int kCharge = 290000130;
  static constexpr int kWhirlwind = 290000140;
  static constexpr int kEarthshaker = 290000150;
  static constexpr int kBoar = 150100001;

  // Clearing comes first and is settled, so that a boar which a test adds later is not swept away
  // with the rest. The wait ends once SkillScopeProjector has its instance.
  SkillControlsTest() {
    World().Clear();
    server.Settle();
    Await("the skill buttons", [] { return bool(SkillScopeProjector::Instance); });
    player.Settle();
  }

  SandboxWorld& World() { return SandboxWorld::Of(server); }
  static Ref<Player> Hero() { return GameData::player(); }

  // The offset counts from where the hero stands at the call. The wait keeps the result from being
  // an empty reference.
  Ref<Actor> AddBoar(Vec3 offset) {
    const uint64_t id = World().AddMonster(kBoar, Hero()->GetPosition() + offset)->id;
    Await("the boar", [id] { return bool(ActorMgr::Inst().FindActor(id)); });
    return ActorMgr::Inst().FindActor(id);
  }

  void SetAttribute(PlayerAttr attribute, uint32_t value) {
    World().SetPlayerAttribute(attribute, value);
    server.Settle();
  }
};

}  // namespace kelm
