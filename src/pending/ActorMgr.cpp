#include "world/actors/ActorMgr.h"

namespace kelm {

Ref<Player> ActorMgr::GetPlayerMain() const { return nullptr; }
Ref<Actor> ActorMgr::FindActor(uint64_t, enumSceneSpriteType) const { return nullptr; }
Ref<Actor> ActorMgr::CreatActorUI(enumSceneSpriteType) { return nullptr; }
bool ActorMgr::RemoveActorUI(const Ref<Actor>&) { return false; }
void ActorMgr::SetUI(const Ref<Actor>&, const Ref<Node>&, float, float, int, enumActorShowType) {}

}  // namespace kelm
