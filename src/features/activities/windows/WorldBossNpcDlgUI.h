// The world boss's strip of the NPC window, shown as it stands.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class WorldBossNpcDlgUI : public NpcLoaderbase {};

}  // namespace kelm
