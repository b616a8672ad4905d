// The trade road's strip of the NPC window: what the NPC buys and sells on the road.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class NpcTradeRoadDlgUI : public NpcLoaderbase {
 public:
  // The road's stage at that NPC; 0 hides the strip.
  void UpdateShow(int npcId);
};

}  // namespace kelm
