// A player or a monster gathers power for a skill, until another state is entered.
#pragma once

#include "world/actors/states/AbstractState.h"

namespace kelm {

class ChargeState : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Exit() override;
};

}  // namespace kelm
