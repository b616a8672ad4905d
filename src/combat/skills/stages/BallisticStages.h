// The attack stages that shoot one shell for each hit, which bursts where it lands. The server settles whom that hurts.
#pragma once

#include "combat/skills/stages/ThrowingStage.h"

namespace kelm {

// All shells go to the cast's point.
class StageAttack_BallisticAOE : public ThrowingStage<IAttackStage> {
 public:
  StageAttack_BallisticAOE(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  void Arriving(const Ptr<Bullet>& bullet, int seq, Vec3 pos, bool arrived) override;
  void AllArrived() override;

 protected:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
  virtual std::optional<Vec3> EndPoint(int index) const;
  void Shoot(int index);
};

// Each shell goes to a point of the server's.
class StageAttack_BallisticMultiAOE : public StageAttack_BallisticAOE {
 public:
  using StageAttack_BallisticAOE::StageAttack_BallisticAOE;

 protected:
  std::optional<Vec3> EndPoint(int index) const override;
};

}  // namespace kelm
