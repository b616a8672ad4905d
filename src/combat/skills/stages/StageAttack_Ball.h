// Sends the caster's magic balls at the first target. Each ball that lands is a hit of its own.
#pragma once

#include "combat/skills/flight/IThrower.h"
#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

class StageAttack_Ball : public IAttackStage, public IThrower {
 public:
  using IAttackStage::IAttackStage;

  void EnterStage() override;
  void AllArrived() override;
  void Abandoned() override;

 private:
  void DoAttack();
  void Hit(const Ref<Actor>& attacker);
};

}  // namespace kelm
