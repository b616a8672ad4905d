/*
 * Builds the table of a player's states and hands it to IFSM. The fixed rows are partly written
 * through helpers that fill in what a group shares, and the gestures are appended from a range of
 * ids. The table is put together once, for the first player, and later machines use the same rows.
 * The normal attack is chained through `then`, from ATTACK to ATTACK01 to ATTACK02, which names no
 * further step.
 */
#include "world/actors/states/PlayerFSM.h"

#include <vector>

#include "world/actors/states/ChargeState.h"
#include "world/actors/states/PlayerCombatStates.h"
#include "world/actors/states/PlayerStates.h"
#include "world/presentation/audio/AudioDefine.h"

namespace kelm {
namespace {

using enum enumActorState;
using enum AttackStatus;
using enum StateEnd;
using Logic = ActorLogicState;

// For the loops of a StateSound. The default there is 1, so a row that gives no count does not
// loop without end.
constexpr int kEndless = 0;

// Plays its clip once and returns to the combat stance.
constexpr StateRule Once(enumActorState id, AttackStatus status) {
  // `leaves` matches `then`, so ToState on exit agrees with the state that the clip's end leads
  // to.
  return {.id = id, .attackStatus = status, .ends = ClipOver, .then = ATTACK_IDLE, .leaves = ATTACK_IDLE};
}

// ROLL turns the attack status on, while ROLL_BACK passes Unchanged and keeps whatever the player
// had.
constexpr StateRule Roll(enumActorState id, void (Logic::*logic)(), AttackStatus status) {
  // Starting from the row of Once means that a change to its end or its follow-up reaches the
  // rolls as well.
  StateRule rule = Once(id, status);
  rule.make = MakeState<PlayerStateRoll>;
  rule.logic = logic;
  return rule;
}

// Names neither `ends` nor `then`, and PlayerStateGather adds no end either, so gathering lasts
// until a change is asked for from elsewhere.
constexpr StateRule Gather(enumActorState id, StateSound sound) {
  return {.id = id, .make = MakeState<PlayerStateGather>, .attackStatus = Off, .sound = sound};
}

// clang-format off
constexpr StateRule kRules[] = {
    {.id = IDLE, .make = MakeState<PlayerStateIdle>, .logic = &Logic::ToIdle, .attackStatus = Off},
    {.id = LEISURE, .make = MakeState<PlayerStateLeisure>, .logic = &Logic::ToIdle, .attackStatus = Off, .then = IDLE},
    {.id = RUN, .make = MakeState<PlayerStateRun>, .logic = &Logic::ToMove, .attackStatus = Off,
     .ends = MoveOver, .then = IDLE, .sound = {.loops = kEndless}},
    {.id = WALK_BACK, .make = MakeState<PlayerStateWalkBack>, .logic = &Logic::ToMoveBack, .attackStatus = On,
     .ends = MoveBackOver, .then = ATTACK_IDLE},
    Roll(ROLL, &Logic::ToRoll, On),
    Roll(ROLL_BACK, &Logic::ToRollBack, Unchanged),
    {.id = POWER, .make = MakeState<PlayerStatePower>, .logic = &Logic::ToIdle,
     .ends = ClipAndBlendOver, .then = IDLE, .cut = true},
    {.id = DEAD, .logic = &Logic::ToDead, .attackStatus = Off},

    Gather(COLLECT, {.audioId = AudioDefine::actorCollect, .loops = kEndless}),
    Gather(DIG, {.audioId = AudioDefine::actorDig, .loops = kEndless, .onlyPlayer = true, .audioPlayDelay = 0.6f}),
    Gather(FISH, {.audioId = AudioDefine::actorFish, .onlyPlayer = true}),

    {.id = RIDE_IDLE, .logic = &Logic::ToIdle, .attackStatus = Off},
    {.id = RIDE_RUN, .logic = &Logic::ToMove, .attackStatus = Off, .ends = MoveOver, .then = RIDE_IDLE,
     .sound = {.loops = kEndless}},
    {.id = RIDE_ATTACKED, .attackStatus = Off, .ends = ClipOver, .then = RIDE_IDLE, .sound = {.loops = kEndless}},
    {.id = RIDE_LEISURE, .make = MakeState<PlayerStateRideLeisure>, .logic = &Logic::ToIdle, .attackStatus = Off,
     .then = RIDE_IDLE},

    {.id = ATTACK_IDLE, .make = MakeState<PlayerStateAttackIdle>, .logic = &Logic::ToIdle, .attackStatus = On},
    {.id = ATTACK_RUN, .make = MakeState<PlayerStateAttackRun>, .logic = &Logic::ToMove, .attackStatus = On},
    {.id = ATTACK, .make = MakeState<PlayerStateAttack>, .then = ATTACK01},
    {.id = ATTACK01, .make = MakeState<PlayerStateAttack>, .then = ATTACK02},
    {.id = ATTACK02, .make = MakeState<PlayerStateAttack>},
    Once(ATTACK03, Unchanged),
    Once(ATTACK04, Unchanged),
    {.id = ATTACK_CHARGE, .make = MakeState<ChargeState>, .attackStatus = On, .leaves = ATTACK_IDLE},
    {.id = ATTACK_SKILL01, .make = MakeState<PlayerStateSkill>},
    {.id = ATTACK_SKILL02, .make = MakeState<PlayerStateSkill>},
    {.id = ATTACK_SKILL03, .make = MakeState<PlayerStateSkill03>},
    {.id = ATTACK_SKILL04, .make = MakeState<PlayerStateSkill>},
    {.id = ATTACK_SKILL05, .make = MakeState<PlayerStateSkill>},
    {.id = ATTACK_STONE, .make = MakeState<PlayerStateStone>, .logic = &Logic::ToAttackSkill, .attackStatus = On,
     .then = ATTACK_IDLE, .leaves = ATTACK_IDLE},

    {.id = ATTACK_ATTACKED, .make = MakeState<PlayerStateAttackAttacked>},
    Once(ATTACK_BACK, On),
    Once(ATTACK_FALL, On),
    Once(ATTACK_CLIMB, On),
    Once(ATTACK_AIR, On),
    Once(ATTACK_COMA, On),
};
// clang-format on

// The gestures, which are held until another state is asked for.
void execRestState(std::vector<StateRule>& rules) {
  // Both ends are included. The loop relies on the gestures having consecutive values, with
  // BEHAVIOR_Start first and BEHAVIOR_TALK last: a value added between them gets a row by itself,
  // one added after them does not.
  for (int id = static_cast<int>(BEHAVIOR_Start); id <= static_cast<int>(BEHAVIOR_TALK); ++id) {
    // These rows set no logic word and leave the attack status unchanged.
    rules.push_back({.id = static_cast<enumActorState>(id), .sound = {.loops = kEndless}});
  }
}

std::span<const StateRule> AllRules() {
  // Static, because the returned span only points at the rows. A plain local vector would be gone
  // when the function returns.
  static const auto rules = [] {
    // Copied into a vector because kRules is a constant array of fixed size and the gestures still
    // have to be added.
    std::vector<StateRule> all(std::begin(kRules), std::end(kRules));
    execRestState(all);
    return all;
  }();
  return rules;
}

}  // namespace

// The rows are shared by all players, so nothing that belongs to a single player can be kept in
// them.
PlayerFSM::PlayerFSM(Actor& actor) : IFSM(actor, AllRules()) {}

}  // namespace kelm
