/*
 * Start keeps no reference to the actor, and Stop undoes nothing.
 */
#include "features/tasks/NpcCameraMgr.h"

namespace kelm {

void NpcCameraMgr::Start(const Ref<Actor>&) {}
void NpcCameraMgr::Stop() {}

}  // namespace kelm
