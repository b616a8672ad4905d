// Throws a hook ahead and reports whom it catches. The caster holds its pose until the hook is back.
#pragma once

#include "combat/effects/SkillHook.h"
#include "combat/skills/flight/IThrower.h"
#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

class StageAttack_Hook : public IAttackStage, public IThrower, public IHit {
 public:
  using IAttackStage::IAttackStage;

  void EnterStage() override;
  void UpdateData() override;
  void Dispose() override;
  void Hit(const List<Ref<Actor>>& targets) override;
  void AllArrived() override;

 private:
  bool OnAttack(bool ba, bool bl, float delayHit) override;

  Ref<SkillHook> HookBeh;
  Vec3 ReleasePos{0};
};

}  // namespace kelm
