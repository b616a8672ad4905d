// The states of a player in a fight that need more than their rule.
#pragma once

#include "world/actors/states/MixedState.h"

namespace kelm {

// A step of the normal attack. While the target lives, each leads to the one that its rule names next.
class PlayerStateAttack : public MixedState {
 public:
  PlayerStateAttack(IFSM& machine, const StateRule& rule);
  void Enter() override;

 private:
  bool TryNextStep(float position) override;
  void CastStepSkill() const;
};

class PlayerStateSkill : public MixedState {
 public:
  PlayerStateSkill(IFSM& machine, const StateRule& rule);
};

// The warrior holds this one, on the whole body, until the skill says that it is over.
class PlayerStateSkill03 : public PlayerStateSkill {
 public:
  using PlayerStateSkill::PlayerStateSkill;
  void Enter() override;
  void Execute() override;
  void Exit() override;

 private:
  void NotMixEnter();
  void NotMixExecute();

  bool m_mix = true;
};

class PlayerStateAttackAttacked : public MixedState {
 public:
  PlayerStateAttackAttacked(IFSM& machine, const StateRule& rule);
};

// The pose of a skill, held for as long as a continued one lasts.
class PlayerStateStone : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;
  void Exit() override;
};

// The server says when the main player's fight is over. For other players, it is over after a while.
class CombatStance : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;

 protected:
  bool HasCalmedDown() const;

 private:
  double m_initTime = 0;
};

class PlayerStateAttackIdle : public CombatStance {
 public:
  using CombatStance::CombatStance;
  void Execute() override;

 private:
  void CommonExecute();
};

class PlayerStateAttackRun : public CombatStance {
 public:
  using CombatStance::CombatStance;
  void Execute() override;
  void Exit() override;

 private:
  void CommonExecute();
};

}  // namespace kelm
