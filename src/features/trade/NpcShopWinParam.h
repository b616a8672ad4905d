// The NPC whose shop opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class NpcShopWinParam : public IWinParam {
 public:
  int m_npcId = 0;
  // 1 opens the mall with its page tabs on page shopIndex; 0 hides the tabs.
  int m_Type = 0;
  // The page, counted in the NPC's own list of pages.
  int shopIndex = 0;
};

}  // namespace kelm
