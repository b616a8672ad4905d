// Effects at set points around the caster. The server settles whom they hurt.
#pragma once

#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

class StageAttack_MultiPoint : public IAttackStage {
 public:
  using IAttackStage::IAttackStage;

 private:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
};

}  // namespace kelm
