/*
 * Removes nothing and returns actor ID 0 for every position.
 */
#include "combat/AttackLib.h"

namespace kelm {

void AttackLib::Clear() {}
uint64_t AttackLib::GetNestActorID(Vec3) const { return 0; }
void AttackLib::Remove(uint64_t) {}

}  // namespace kelm
