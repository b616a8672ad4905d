// Hits as an immediate stage does, and shows one more effect: at the aim, at the caster, or in flight.
#pragma once

#include "combat/skills/stages/ImmediateStages.h"
#include "combat/skills/stages/ThrowingStage.h"

namespace kelm {

class StageAttack_FlyDisplay : public ThrowingStage<StageAttack_Immediate> {
 public:
  StageAttack_FlyDisplay(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);
  static bool HasDisplay(const SkillDB& skill);

  void EnterStage() override;
  void Arriving(const Ptr<Bullet>& bullet, int seq, Vec3 pos, bool arrived) override;

 private:
  // Nothing if the target has gone.
  std::optional<Vec3> DisplayPoint(const Ref<Actor>& caster) const;
  void Launch(const Ref<Actor>& caster, Vec3 point);
};

}  // namespace kelm
