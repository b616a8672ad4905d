/*
 * Creates, finds and removes no scene things, whatever id is given.
 */
#include "world/actors/ThingsResourceMgr.h"

namespace kelm {

Ref<NormalThings> ThingsResourceMgr::CreateNormalThings(uint64_t) { return nullptr; }
Ref<NormalThings> ThingsResourceMgr::FindNormalThings(uint64_t) const { return nullptr; }
void ThingsResourceMgr::NormalThingsUpdate() {}
// An empty Ref, so the caller must test it before use.
Ref<DropThings> ThingsResourceMgr::CreateDropThings(uint64_t) { return {}; }
// Empty braces make the bool false: nothing was removed.
bool ThingsResourceMgr::RemoveThingsByServerID(uint64_t) { return {}; }
void ThingsResourceMgr::AddMonsterItem(const Ref<Actor>&) {}

}  // namespace kelm
