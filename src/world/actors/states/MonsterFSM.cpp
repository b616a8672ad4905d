/*
 * Describes a monster's states as a constant table and hands it to IFSM, which gets nothing else
 * from this class. A row without a make function runs as a plain AbstractState, and the others
 * name the class that adds behaviour to the row. Attacks and skills fall back to ATTACK_IDLE,
 * which in turn leads to IDLE.
 */
#include "world/actors/states/MonsterFSM.h"

#include "world/actors/ActorLogicState.h"
#include "world/actors/states/ChargeState.h"
#include "world/actors/states/MonsterStates.h"

namespace kelm {
namespace {

using enum enumActorState;
using enum StateEnd;
using Logic = ActorLogicState;

// The skill rows differ in their id alone. They wait for the blend as well as the clip, where
// ATTACK and ATTACK01 wait for the clip only.
constexpr StateRule Skill(enumActorState id) {
  return {.id = id, .logic = &Logic::ToAttackSkill, .ends = ClipAndBlendOver, .then = ATTACK_IDLE};
}

// BORN and ATTACK_IDLE name a `then` but no `ends`, because their classes pick the moment and call
// Finish themselves.
constexpr StateRule kRules[] = {
    {.id = BORN, .make = MakeState<MonsterStateBorn>, .logic = &Logic::ToIdle, .then = IDLE, .cut = true},
    {.id = IDLE, .logic = &Logic::ToIdle},
    {.id = LEISURE, .make = MakeState<MonsterStateLeisure>, .logic = &Logic::ToIdle, .ends = ClipOver, .then = IDLE},
    {.id = POWER, .logic = &Logic::ToIdle, .ends = ClipAndBlendOver, .then = IDLE, .cut = true},
    {.id = RUN, .logic = &Logic::ToMove, .ends = MoveOver, .then = IDLE},
    {.id = DEAD, .make = MakeState<MonsterStateDead>, .logic = &Logic::ToDead},

    {.id = ATTACK_IDLE, .make = MakeState<MonsterStateAttackIdle>, .logic = &Logic::ToIdle, .then = IDLE},
    {.id = ATTACK_RUN, .logic = &Logic::ToMove, .ends = MoveOver, .then = IDLE, .leaves = IDLE},
    {.id = ATTACK, .logic = &Logic::ToAttack, .ends = ClipOver, .then = ATTACK_IDLE},
    {.id = ATTACK01, .logic = &Logic::ToAttack, .ends = ClipOver, .then = ATTACK_IDLE},
    {.id = ATTACK_CHARGE, .make = MakeState<ChargeState>, .leaves = ATTACK_IDLE},
    Skill(ATTACK_SKILL01),
    Skill(ATTACK_SKILL02),
    Skill(ATTACK_SKILL03),
    Skill(ATTACK_SKILL04),
    Skill(ATTACK_SKILL05),

    {.id = ATTACK_ATTACKED, .make = MakeState<MonsterStateAttackAttacked>, .logic = &Logic::ToIdle},
    {.id = ATTACK_BACK, .ends = ClipOver, .then = IDLE},
    {.id = ATTACK_COMA, .ends = ClipOver, .then = ATTACK_IDLE},
};

}  // namespace

MonsterFSM::MonsterFSM(Actor& actor) : IFSM(actor, kRules) {}

}  // namespace kelm
