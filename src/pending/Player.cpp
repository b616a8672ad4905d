/*
 * Allows a map transfer at any time but refuses rocker movement, whatever the flag says.
 */
#include "world/actors/Player.h"

namespace kelm {

void Player::ToIdle() {}
bool Player::canTransMap() const { return true; }
bool Player::CanRockerMove(bool) { return false; }

void Player::SetMoveUpdate(bool, bool) {}

void Player::onSceneLoadComplete(const Ref<SpriteL>&) {}
void Player::InHitedState(bool) {}

}  // namespace kelm
