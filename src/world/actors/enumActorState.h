// The states of an actor.
#pragma once

namespace kelm {

enum class enumActorState { IDLE = 1 };

}  // namespace kelm
