// The guild's buildings by their type (1 the hall to 8 the escort yard), as the hall's message holds their levels.
#pragma once

#include "protocol/Forward.h"

namespace kelm::Utility {

// 0 for a type that is no building.
int GuildBuildingLevel(const ProtoBuf::UnionMgrProto& mgr, int buildingType);
// False, and nothing changed, for a type that is no building.
bool SetGuildBuildingLevel(ProtoBuf::UnionMgrProto& mgr, int buildingType, int level);

}  // namespace kelm::Utility
