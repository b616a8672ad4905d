#include "combat/ActorSkill.h"

namespace kelm {

void ActorSkill::Init() {}
void ActorSkill::UnInit() {}
void ActorSkill::ReSet() {}
bool ActorSkill::CanMove() const { return {}; }

}  // namespace kelm
