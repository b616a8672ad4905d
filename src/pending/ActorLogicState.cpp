/*
 * Keeps no flags: every state reads false, even after being set.
 */
#include "world/actors/ActorLogicState.h"

namespace kelm {

bool ActorLogicState::GetLogicState(enumActorLogicState) const { return false; }
void ActorLogicState::SetLogicState(enumActorLogicState, bool) {}

}  // namespace kelm
