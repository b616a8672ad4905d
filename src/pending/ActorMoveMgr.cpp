/*
 * Moves no actor: the three setters drop the path or direction they are given, StopMove returns
 * false, and GetMove returns null, which callers must check.
 */
#include "world/actors/ActorMoveMgr.h"

namespace kelm {

bool ActorMoveMgr::StopMove(const Ref<Actor>&, bool, bool, bool) { return false; }
void ActorMoveMgr::Map_SetMoveData(const List<Vec3>&, const Ref<Actor>&, float, bool) {}

Ref<Movebase> ActorMoveMgr::GetMove(const Ref<Actor>&) const { return nullptr; }
void ActorMoveMgr::Skill_SetMoveData(const Ref<Actor>&, Vec3, float) {}
void ActorMoveMgr::Rocker_SetMoveData(const Ref<Actor>&, float, enumMoveRockerState, Vec3) {}

}  // namespace kelm
