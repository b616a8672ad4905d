// The actor that the user controls.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class Player : public Actor {
 public:
  void ToIdle();

  bool canTransMap() const;
  bool CanRockerMove(bool showMessage);
};

}  // namespace kelm
