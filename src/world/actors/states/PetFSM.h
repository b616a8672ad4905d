// The state machine of a fighting pet.
#pragma once

#include "world/actors/states/IFSM.h"

namespace kelm {

class PetFSM : public IFSM {
 public:
  explicit PetFSM(Actor& actor);
};

}  // namespace kelm
