#include "world/actors/Player.h"

namespace kelm {

void Player::ToIdle() {}

}  // namespace kelm
