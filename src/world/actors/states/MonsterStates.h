// The states of a monster that need more than their rule.
#pragma once

#include "world/actors/states/AbstractState.h"

namespace kelm {

class MonsterStateBorn : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Execute() override;
};

// Silent whatever is asked: who orders the leisure also plays its sound.
class MonsterStateLeisure : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
};

// Tells the monster how long its body has lain.
class MonsterStateDead : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Execute() override;

 private:
  float m_secondsLain = 0;
};

class MonsterStateAttackAttacked : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;
  void Exit() override;

 private:
  void DrawVariant();
};

class MonsterStateAttackIdle : public AbstractState {
 public:
  using AbstractState::AbstractState;
  void Enter() override;
  void Execute() override;

 private:
  int m_frames = 0;
};

}  // namespace kelm
