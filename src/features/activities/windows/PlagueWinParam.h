// What the plague event window shows.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class PlagueWinParam : public IWinParam {
 public:
  int plagueType = 1;  // 2 while the player is queued for it
};

}  // namespace kelm
