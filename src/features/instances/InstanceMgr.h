// The instance that the player is in.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"
#include "world/scene/SJO.h"

namespace kelm {

class Actor;
class MonsterProperty;

class InstanceMgr : public ISingleton<InstanceMgr> {
 public:
  void RequestInstanceInfo();
  void EnterArea(const Ptr<PlacedArea>& area);
  void UpdateMonsterAttri(const MonsterProperty& record, const Ref<Actor>& actor);
  void UpdatePlayerPos(Vec3 position);
  bool IsGuildCombatInstance() const;
  void RemoveEnterMonster(uint64_t id);
  bool IsArenaInstance() const;
  void UpdatePlayerPos();
};

}  // namespace kelm
