// The opponent that the duel's ready window shows beside the player.
#pragma once

#include "base/Ptr.h"
#include "features/instances/arena/ArenaItem.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class CompetitionParam : public IWinParam {
 public:
  Ptr<ArenaItem> otherInfo;
};

}  // namespace kelm
