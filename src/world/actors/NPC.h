// A character that the player can talk to.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class NPC : public Actor {
 public:
  // With `move`, the player walks to it.
  void Selected(bool move) override;
  void selectByTips();
  void jingli(uint32_t camp);
};

}  // namespace kelm
