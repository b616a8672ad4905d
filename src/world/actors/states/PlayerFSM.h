// The state machine of the main player and of every other player.
#pragma once

#include "world/actors/states/IFSM.h"

namespace kelm {

class PlayerFSM : public IFSM {
 public:
  explicit PlayerFSM(Actor& actor);
};

}  // namespace kelm
