/*
 * Gives a pet its table of states: IDLE has no end of its own, and running or attacking returns to
 * it once the movement or the clip is over.
 */
#include "world/actors/states/PetFSM.h"

#include "world/actors/ActorLogicState.h"

namespace kelm {
namespace {

using enum enumActorState;

constexpr StateRule kRules[] = {
    {.id = IDLE, .logic = &ActorLogicState::ToIdle},
    {.id = RUN, .logic = &ActorLogicState::ToMove, .ends = StateEnd::MoveOver, .then = IDLE},
    {.id = ATTACK, .logic = &ActorLogicState::ToAttack, .ends = StateEnd::ClipOver, .then = IDLE},
};

}  // namespace

PetFSM::PetFSM(Actor& actor) : IFSM(actor, kRules) {}

}  // namespace kelm
