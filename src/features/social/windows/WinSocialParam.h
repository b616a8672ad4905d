// The tab, the sub-tab and the player on which the social window opens.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinSocialParam : public IWinParam {
 public:
  uint64_t actorID = 0;  // the player to select; 0 selects nobody
  std::string actorName;
  int childIndex = 0;
  int parentIndex = 0;
  bool requestData = false;  // ask for that player's role details on opening
};

}  // namespace kelm
