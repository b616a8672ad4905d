#include "world/actors/ActorMoveMgr.h"

namespace kelm {

bool ActorMoveMgr::StopMove(const Ref<Actor>&, bool, bool, bool) { return false; }
void ActorMoveMgr::Map_SetMoveData(const List<Vec3>&, const Ref<Actor>&) {}

Ref<Movebase> ActorMoveMgr::GetMove(const Ref<Actor>&) const { return nullptr; }

}  // namespace kelm
