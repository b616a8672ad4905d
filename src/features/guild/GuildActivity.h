// The guild's battle for the flag.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GuildActivity : public ISingleton<GuildActivity> {
 public:
  uint64_t CurrentFlagCid() const;
  void AddActorFlag(uint64_t cid);
  void DisposeFlagSpriteL();
};

}  // namespace kelm
