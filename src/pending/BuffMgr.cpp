#include "combat/buffs/BuffMgr.h"

namespace kelm {

void BuffMgr::RemoveActorBuff(const Ref<Actor>&) {}

}  // namespace kelm
