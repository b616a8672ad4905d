// The battle between two guilds.
#pragma once

#include <string>

#include "base/Ptr.h"
#include "base/Signal.h"
#include "core/ISingleton.h"

namespace kelm {

class MonsterProperty;
class NPCProperty;

class GuildCombatMgr : public ISingleton<GuildCombatMgr> {
 public:
  // The minimap's pictures of a base or a tower, and of a depot. Empty for none.
  std::string GetMapIcon(const Ptr<MonsterProperty>& building) const;
  std::string GetNPCSign(const Ptr<NPCProperty>& depot) const;

  Signal<> OnRevBuildingSign;
};

}  // namespace kelm
