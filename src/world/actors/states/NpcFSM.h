// An NPC's state machine. Whatever is not standing, greeting or answering is played by name.
#pragma once

#include "world/actors/states/IFSM.h"

namespace kelm {

class NpcFSM : public IFSM {
 public:
  explicit NpcFSM(Actor& actor);
};

}  // namespace kelm
