/*
 * Accepts a skill without casting it: DoSkill returns true, while both movement queries return
 * false.
 */
#include "combat/ActorSkill.h"

namespace kelm {

void ActorSkill::Init() {}
void ActorSkill::UnInit() {}
void ActorSkill::ReSet() {}
bool ActorSkill::CanMove() const { return {}; }
bool ActorSkill::DoSkill(const Ref<ISkill>&) { return true; }
void ActorSkill::DoRelationSkill(int) {}
bool ActorSkill::CanMoveCast() const { return false; }

}  // namespace kelm
// Always -1, which is distinct from a cooldown of zero.
int kelm::ActorSkill::GetIdleCD() const { return -1; }
