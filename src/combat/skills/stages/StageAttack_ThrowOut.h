// Missiles that hit what they reach: one for each hit, or as a salvo one for each target.
#pragma once

#include "combat/skills/stages/ThrowingStage.h"

namespace kelm {

class StageAttack_ThrowOut : public ThrowingStage<IAttackStage> {
 public:
  StageAttack_ThrowOut(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  void EnterStage() override;
  void Arriving(const Ptr<Bullet>& bullet, int seq, Vec3 pos, bool arrived) override;
  void AllArrived() override;

 private:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
  bool Shoot(int index);
  bool IsWithinRoundTrip(Vec3 pos, const Ref<Actor>& target) const;

  int TotalBulletNum = 0;
};

}  // namespace kelm
