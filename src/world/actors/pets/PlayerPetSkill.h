// Casts a fighting pet's skills, at the nearest of those who have lately attacked the main player.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "combat/ActorSkill.h"

namespace kelm {

class PlayerPetSkill : public ActorSkill {
 public:
  using ActorSkill::ActorSkill;

  uint64_t CurrentSelectedActorId() const;
  // Sends only a skill that needs a target, and only if there is one.
  bool DoSkill(const Ref<ISkill>& skill) override;
  void SendSkillUse(uint32_t skillId, const Actor& attacker, Vec3 targetPos, const List<Ref<Actor>>& targets);
};

}  // namespace kelm
