// The marriage NPC's strip of the NPC window.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class MarryDlgUI : public NpcLoaderbase {
 public:
  void UpdateShow(int npcId);
};

}  // namespace kelm
