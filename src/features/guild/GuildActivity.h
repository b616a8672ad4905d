// The guild's battle for the flag.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Activities.h"

namespace kelm {

class GuildActivity : public ISingleton<GuildActivity> {
 public:
  static GuildActivity& Instance();
  void ActivityLostCitySendZone(uint32_t zoneId);
  uint64_t CurrentFlagCid() const;
  void AddActorFlag(uint64_t cid);
  void DisposeFlagSpriteL();

  ActivityLostCityInfoChange LostCityInfo;
};

}  // namespace kelm
