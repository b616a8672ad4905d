// Runs the buffs of all actors.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;

class BuffMgr : public ISingleton<BuffMgr> {
 public:
  void RemoveActorBuff(const Ref<Actor>& receiver);
};

}  // namespace kelm
