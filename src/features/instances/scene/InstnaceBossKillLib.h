// The named bosses of the instance the player is in, each with the state that the server last sent for it.
#pragma once

#include "base/List.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class InstanceBossKillItem : public Object {
 public:
  int bossId = 0;  // a monster
  int state = 0;   // 1 is dead; 0 when the server sent none
};

class InstnaceBossKillLib : public BaseCacheLibrary<InstanceBossKillItem> {
 public:
  // The bosses that the instance's goal names.
  void Init(const List<DupMonsStateProto>& bossStateList);
};

}  // namespace kelm
