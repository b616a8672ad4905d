// The fireworks that players set off with a greeting.
#pragma once

#include <string>

#include "base/Any.h"
#include "core/ISingleton.h"

namespace kelm {

class FireworkMgr : public ISingleton<FireworkMgr> {
 public:
  enum class FireworkRetnType { ShowFirework, CloseFirework };
  // The argument of the Firework event: show the effect at the path in `obj`, or stop it.
  struct FireworkRetnObj : Object {
    FireworkRetnType type = FireworkRetnType::ShowFirework;
    Any obj;
  };

  // The greeting that the player wrote for the next firework; empty when none.
  std::string GetFireworkContent() const;
};

}  // namespace kelm
