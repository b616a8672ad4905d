// The player's exile: a stretch of play in which the task window stays shut.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class ExileMgr : public ISingleton<ExileMgr> {
 public:
  bool isIn = false;
};

}  // namespace kelm
