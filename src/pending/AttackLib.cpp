#include "combat/AttackLib.h"

namespace kelm {

void AttackLib::Clear() {}
uint64_t AttackLib::GetNestActorID(Vec3) const { return 0; }

}  // namespace kelm
