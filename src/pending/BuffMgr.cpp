/*
 * Ignores buffs that begin or are removed; UnInit returns true.
 */
#include "combat/buffs/BuffMgr.h"

namespace kelm {

void BuffMgr::RemoveActorBuff(const Ref<Actor>&) {}
void BuffMgr::OnBeginBuffBroadCast(const BuffBagDetailInfo&) {}

}  // namespace kelm
bool kelm::BuffMgr::UnInit() { return true; }
