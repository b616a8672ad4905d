// Runs the buffs of all actors.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;

class BuffMgr : public ISingleton<BuffMgr> {
 public:
  void OnBeginBuffBroadCast(const BuffBagDetailInfo& info);
  void RemoveActorBuff(const Ref<Actor>& receiver);
};

}  // namespace kelm
