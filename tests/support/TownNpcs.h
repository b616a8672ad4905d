// A player in the town who talks to its NPCs: from a step away, so that a talk does not wait for a walk across the
// town.
#pragma once

#include "protocol/Attributes.h"
#include "tests/support/InWorld.h"

namespace kelm {

class TownNpcs : public InWorld {
 protected:
  // Stands beside the NPC, on its side towards the square, selects it, and waits for its window.
  void TalkTo(int npcId);
  void Settle();
  // The player's attribute as the server keeps it.
  uint32_t Attribute(PlayerAttr attribute);
};

}  // namespace kelm
