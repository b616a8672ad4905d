/*
 * Marks the actor as charging for as long as the state lasts, and holds BreakSkill off for that
 * time; Exit undoes both.
 */
#include "world/actors/states/ChargeState.h"

#include "world/actors/Actor.h"
#include "world/actors/ActorLogicState.h"

namespace kelm {

void ChargeState::Enter() {
  AbstractState::Enter();
  CurrentActor.BreakSkill = false;
  LogicState().SetLogicState(enumActorLogicState::Charge, true);
}

void ChargeState::Exit() {
  AbstractState::Exit();
  CurrentActor.BreakSkill = true;
  LogicState().SetLogicState(enumActorLogicState::Charge, false);
}

}  // namespace kelm
