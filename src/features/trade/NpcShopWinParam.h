// The NPC whose shop opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class NpcShopWinParam : public IWinParam {
 public:
  int m_npcId = 0;
  int m_Type = 0;
};

}  // namespace kelm
