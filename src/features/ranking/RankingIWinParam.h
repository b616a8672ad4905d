// Which list the ranking window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class RankingIWinParam : public IWinParam {
 public:
  int rankingType = 0;
};

}  // namespace kelm
