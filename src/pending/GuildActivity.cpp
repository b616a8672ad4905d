#include "features/guild/GuildActivity.h"

namespace kelm {

uint64_t GuildActivity::CurrentFlagCid() const { return {}; }
void GuildActivity::AddActorFlag(uint64_t) {}
void GuildActivity::DisposeFlagSpriteL() {}
GuildActivity& GuildActivity::Instance() {
  static GuildActivity instance;
  return instance;
}
void GuildActivity::ActivityLostCitySendZone(uint32_t) {}

}  // namespace kelm
