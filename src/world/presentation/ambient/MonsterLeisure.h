// Now and then, an idle monster near the player stretches and makes its noise.
#pragma once

#include "world/presentation/ambient/AL.h"

namespace kelm {

class MonsterLeisure : public ALlogic {
 public:
  MonsterLeisure();

 protected:
  void exec(double now) override;
};

// The switch for a map's wildlife, which has no step of its own.
class AnimalWorld : public ALlogic {
 protected:
  void exec(double) override {}
};

}  // namespace kelm
