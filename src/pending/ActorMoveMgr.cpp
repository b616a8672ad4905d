#include "world/actors/ActorMoveMgr.h"

namespace kelm {

bool ActorMoveMgr::StopMove(const Ref<Actor>&, bool, bool, bool) { return false; }
void ActorMoveMgr::Map_SetMoveData(const List<Vec3>&, const Ref<Actor>&) {}

}  // namespace kelm
