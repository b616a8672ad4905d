// The relive window of the guild war and of instances that relive for a price.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class UIGuildCombatRelive {
 public:
  class ReliveParam : public IWinParam {
   public:
    int cost = 0;  // the gold of a paid relive
    int time = 0;  // seconds to the free relive
  };
};

}  // namespace kelm
