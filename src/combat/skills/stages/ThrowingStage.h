// What an attack stage adds to its base in order to throw bullets.
#pragma once

#include "combat/skills/flight/IThrowOutTrace.h"
#include "combat/skills/flight/IThrower.h"
#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

template <std::derived_from<IAttackStage> Base>
class ThrowingStage : public Base, public IThrower {
 public:
  // The base goes first, so that the bullets which the trace drops land unheard.
  void Dispose() override {
    Base::Dispose();
    pThrowOutTrace->Dispose();
  }

 protected:
  ThrowingStage(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb, Ptr<IThrowOutTrace> trace)
      : Base(skill, skilldb), pThrowOutTrace(std::move(trace)) {}

  Ptr<IThrowOutTrace> pThrowOutTrace;
};

}  // namespace kelm
