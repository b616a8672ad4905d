// The arena's ranks and fights.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class ArenaMgr : public ISingleton<ArenaMgr> {
 public:
  void ArenaInfoRequset();
};

}  // namespace kelm
