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
  // Effect types, for Actor::HasBuffEffect.
  enum BUFFSTATE { dizzy = 4, frozen = 5, Winding = 6, shield = 7, Invisible = 9, paralysis = 27, silent = 38, transfiguration = 44, breakInvisible = 55, chaos = 62, };
};

}  // namespace kelm
