// The states of a player at rest, on the move and at work that need more than their rule.
#pragma once

#include "world/actors/ActorLogicState.h"
#include "world/actors/states/AbstractState.h"

namespace kelm {

// Leads to leisure after a while.
class PlayerStateIdle : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;

 private:
  void CommonExecute();

  std::optional<double> m_leisureTime;
};

// Plays one of two clips.
class PlayerStateLeisure : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;
  void Exit() override;
};

class PlayerStateRideLeisure : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;
};

class PlayerStateRun : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Execute() override;
};

class PlayerStateWalkBack : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Exit() override;
};

// Forwards or back, with the sound of the profession.
class PlayerStateRoll : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
};

// A pose that is held in the world, and played once in a window.
class PlayerStatePower : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Execute() override;
};

// Collecting, digging or fishing, with the tool in hand in place of the weapon.
class PlayerStateGather : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Exit() override;

 private:
  enumActorLogicState Activity() const;
};

}  // namespace kelm
