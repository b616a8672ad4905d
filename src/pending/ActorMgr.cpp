#include "world/actors/ActorMgr.h"

namespace kelm {

Ref<Player> ActorMgr::GetPlayerMain() const { return nullptr; }
Ref<Actor> ActorMgr::FindActor(uint64_t, enumSceneSpriteType) const { return nullptr; }
Ref<Actor> ActorMgr::CreatActorUI(enumSceneSpriteType) { return nullptr; }
bool ActorMgr::RemoveActorUI(const Ref<Actor>&) { return false; }
void ActorMgr::SetUI(const Ref<Actor>&, const Ref<Node>&, float, float, int, enumActorShowType) {}
Ref<Actor> ActorMgr::GetNPCbyId(int) const { return nullptr; }
Ref<Actor> ActorMgr::GetMonsterbyId(int) const { return nullptr; }
Ref<Actor> ActorMgr::FindSelected(const Ref<Node>&, const Ref<Collider>&) const { return nullptr; }
Ref<Actor> ActorMgr::CreatActorUI(enumSceneSpriteType, int, enumActorShowType) { return nullptr; }
void ActorMgr::RemoveActor(uint64_t, enumSceneSpriteType) {}
void ActorMgr::cameraComplete() {}
void ActorMgr::checkBossCamera() {}
bool ActorMgr::isNearPlayer(Vec3, float, float) const { return false; }
Vec3 ActorMgr::normal(Vec3, float) { return {}; }
float ActorMgr::distance(Vec3, float) { return 0; }
bool ActorMgr::_campOK(int, int) { return true; }

}  // namespace kelm
