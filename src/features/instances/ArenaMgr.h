// The arena's ranks and fights.
#pragma once

#include <cstdint>
#include "core/ISingleton.h"

namespace kelm {

class ArenaMgr : public ISingleton<ArenaMgr> {
 public:
  void ArenaInfoRequset();
  // The server's seconds.
  uint32_t LeftTime = 0;
  uint32_t EnterTime = 0;
};

}  // namespace kelm
