// How the create-team window opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class CreateTeamIwinParam : public IWinParam {
 public:
  int m_Type = 0;  // 1 opens it on the player's own team
};

}  // namespace kelm
