// The instance that the player is in.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class InstanceMgr : public ISingleton<InstanceMgr> {
 public:
  bool IsGuildCombatInstance() const;
  void RemoveEnterMonster(uint64_t id);
  bool IsArenaInstance() const;
};

}  // namespace kelm
