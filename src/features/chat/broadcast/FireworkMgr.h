// The fireworks that players set off with a greeting.
#pragma once

#include <string>

#include "core/ISingleton.h"

namespace kelm {

class FireworkMgr : public ISingleton<FireworkMgr> {
 public:
  // The greeting that the player wrote for the next firework; empty when none.
  std::string GetFireworkContent() const;
};

}  // namespace kelm
