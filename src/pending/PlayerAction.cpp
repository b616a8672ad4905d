#include "world/scene/routing/PlayerAction.h"

namespace kelm {

void PlayerAction::Reset(bool) {}

}  // namespace kelm
