// The single ladder.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class SingleChallengeMgr : public ISingleton<SingleChallengeMgr> {
 public:
  void ReqLadderInfo();
};

}  // namespace kelm
