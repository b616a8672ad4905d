// The manager can start once every kind of actor is built.
#include "world/actors/ActorMgr.h"

namespace kelm {

bool ActorMgr::Init() { return true; }
bool ActorMgr::Reset() { return true; }
bool ActorMgr::UnInit() { return true; }
void ActorMgr::ResSetMainPlayer() {}
void ActorMgr::LoadSceneFinished() {}

}  // namespace kelm
