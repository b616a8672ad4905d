// One wave that travels ahead as far as the skill reaches. The server settles whom it hurts.
#pragma once

#include "combat/skills/stages/ThrowingStage.h"

namespace kelm {

class StageAttack_MoveAOE : public ThrowingStage<IAttackStage> {
 public:
  StageAttack_MoveAOE(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  void Arriving(const Ptr<Bullet>& bullet, int seq, Vec3 pos, bool arrived) override;
  void AllArrived() override;

 private:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
};

}  // namespace kelm
