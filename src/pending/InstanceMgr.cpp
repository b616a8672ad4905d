#include "features/instances/InstanceMgr.h"

namespace kelm {

bool InstanceMgr::IsArenaInstance() const { return false; }
void InstanceMgr::RemoveEnterMonster(uint64_t) {}
bool InstanceMgr::IsGuildCombatInstance() const { return {}; }
void InstanceMgr::RequestInstanceInfo() {}
void InstanceMgr::EnterArea(const Ptr<PlacedArea>&) {}
void InstanceMgr::UpdateMonsterAttri(const MonsterProperty&, const Ref<Actor>&) {}
void InstanceMgr::UpdatePlayerPos(Vec3) {}
void InstanceMgr::UpdatePlayerPos() {}

}  // namespace kelm
