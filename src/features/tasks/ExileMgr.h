// Whether the player serves an exile.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class ExileMgr : public ISingleton<ExileMgr> {
 public:
  bool isIn = false;
};

}  // namespace kelm
