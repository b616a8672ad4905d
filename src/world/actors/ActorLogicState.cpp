/*
 * Keeps the flags as bits of one number. The To methods replace the whole number, while
 * SetLogicState changes a single bit and leaves the others.
 */
#include "world/actors/ActorLogicState.h"

namespace kelm {

using enum enumActorLogicState;

void ActorLogicState::Init() { m_flags = 0; }
void ActorLogicState::UnInit() { m_flags = 0; }

void ActorLogicState::SetLogicState(enumActorLogicState flag, bool on) {
  m_flags = on ? m_flags | Bit(flag) : m_flags & ~Bit(flag);
}

// Also ends activities that have no To method of their own, such as Dig, Fish and Collect.
void ActorLogicState::ToIdle() { m_flags = 0; }
void ActorLogicState::ToMove() { m_flags = Bit(Move); }
void ActorLogicState::ToMoveBack() { m_flags = Bit(MoveBack); }
void ActorLogicState::ToAttack() { m_flags = Bit(Attack); }
void ActorLogicState::ToAttackSkill() { m_flags = Bit(AttackSkill); }
// Move is bit 0 and Attack bit 2, so the number becomes 1 + 4 = 5.
void ActorLogicState::ToMoveAttack() { m_flags = Bit(Move) | Bit(Attack); }
void ActorLogicState::ToMoveAttackSkill() { m_flags = Bit(Move) | Bit(AttackSkill); }
void ActorLogicState::ToMoveBackAttack() { m_flags = Bit(MoveBack) | Bit(Attack); }
void ActorLogicState::ToMoveBackAttackSkill() { m_flags = Bit(MoveBack) | Bit(AttackSkill); }
void ActorLogicState::ToRoll() { m_flags = Bit(Roll); }
void ActorLogicState::ToRollBack() { m_flags = Bit(RollBack); }
void ActorLogicState::ToDead() { m_flags = Bit(Dead); }

}  // namespace kelm
