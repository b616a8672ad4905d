#include "combat/effects/SkillBall.h"

namespace kelm {

void SkillBall::UnInit() {}

}  // namespace kelm
