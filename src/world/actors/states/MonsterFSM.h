// The state machine of monsters, escorts and summons. It plays what is asked for, and comes back to rest.
#pragma once

#include "world/actors/states/IFSM.h"

namespace kelm {

class MonsterFSM : public IFSM {
 public:
  explicit MonsterFSM(Actor& actor);
};

}  // namespace kelm
