// The NPC whose society shop opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class SocietyMallWinParam : public IWinParam {
 public:
  int m_npcId = 0;
  int m_Type = 0;
};

}  // namespace kelm
