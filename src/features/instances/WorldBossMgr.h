// The world bosses.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class WorldBossMgr : public ISingleton<WorldBossMgr> {
 public:
  void RequestBossInfo();
};

}  // namespace kelm
