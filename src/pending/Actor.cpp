#include "world/actors/Actor.h"

namespace kelm {

bool Actor::AutoFight() const { return false; }

}  // namespace kelm
