// Which list the ranking window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class RankingIWinParam : public IWinParam {
 public:
  int rankingType = 1;  // an enRankingListType; the level list unless it says
};

}  // namespace kelm
