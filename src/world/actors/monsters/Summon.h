// A creature that a skill has called up: a monster with a record of another kind.
#pragma once

#include "world/actors/monsters/Monster.h"

namespace kelm {

class Summon : public Monster {
 protected:
  void OnInit() override;
};

}  // namespace kelm
