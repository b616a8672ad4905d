#include "world/actors/ThingsResourceMgr.h"

namespace kelm {

Ref<NormalThings> ThingsResourceMgr::CreateNormalThings(uint64_t) { return nullptr; }
Ref<NormalThings> ThingsResourceMgr::FindNormalThings(uint64_t) const { return nullptr; }
void ThingsResourceMgr::NormalThingsUpdate() {}

}  // namespace kelm
