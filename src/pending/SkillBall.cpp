/*
 * Ignores updates, hiding and shutdown, leaving the ball's state unchanged.
 */
#include "combat/effects/SkillBall.h"

namespace kelm {

void SkillBall::UnInit() {}
void SkillBall::Update() {}
void SkillBall::OnHidden() {}

}  // namespace kelm
