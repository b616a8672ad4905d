// The escort's strip of the NPC window: the caravan that the NPC offers.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class EscortDlgUI : public NpcLoaderbase {
 public:
  // The offers of that NPC; 0 hides the strip.
  void UpdateShow(int npcId);
};

}  // namespace kelm
