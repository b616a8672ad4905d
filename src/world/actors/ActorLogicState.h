// What an actor is doing, as flags. Its animation may lag behind, or show only a part of it.
#pragma once

#include <cstdint>

#include "base/Object.h"

namespace kelm {

enum class enumActorLogicState {
  Move,
  MoveBack,
  Attack,
  AttackSkill,
  Roll,
  RollBack,
  Dead,
  Dig,
  Fish,
  Collect,
  Charge
};

class ActorLogicState : public Object {
 public:
  void Init();
  void UnInit();

  bool GetLogicState(enumActorLogicState flag) const { return m_flags & Bit(flag); }
  void SetLogicState(enumActorLogicState flag, bool on);
  bool IsIdle() const { return m_flags == 0; }

  // Each leaves only the flags that it names.
  void ToIdle();
  void ToMove();
  void ToMoveBack();
  void ToAttack();
  void ToAttackSkill();
  void ToMoveAttack();
  void ToMoveAttackSkill();
  void ToMoveBackAttack();
  void ToMoveBackAttackSkill();
  void ToRoll();
  void ToRollBack();
  void ToDead();

 private:
  static constexpr uint32_t Bit(enumActorLogicState flag) { return 1u << static_cast<int>(flag); }

  uint32_t m_flags = 0;
};

}  // namespace kelm
