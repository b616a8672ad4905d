/*
 * Answers for a player's sounds and dialogue model from the birth row that BindBornRow selects by
 * profession and sex. Subclasses bind it once the attributes are stored.
 */
#include "world/actors/RoleProperty.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Role.h"
#include "core/Log.h"
#include "protocol/Attributes.h"
#include "world/actors/movement/MoveEffectLogic.h"

namespace kelm {

Any RoleProperty::getConfig() const { return Ptr<RoleBornConfig>(config()); }

// Returns 0 while the sex is unset, where the base class would say male.
uint32_t RoleProperty::sex() const { return GetAttr(PlayerAttr::P_GENDER); }

int RoleProperty::audioAttacked() const {
  return config() ? MoveEffectLogic::getRandomAudio(config()->attackedAudio) : 0;
}

int RoleProperty::audioDead() const { return Column(&RoleBornConfig::deathAudio); }
int RoleProperty::audioRelive() const { return Column(&RoleBornConfig::reliveAudio); }
int RoleProperty::dlgModelOffsetX() const { return Column(&RoleBornConfig::dlgModelOffsetX); }
int RoleProperty::dlgModelOffsetY() const { return Column(&RoleBornConfig::dlgModelOffsetY); }
int RoleProperty::dlgModelScale() const { return Column(&RoleBornConfig::dlgModelScale); }

int RoleProperty::walkAudioInterval() const {
  // Until a row is bound, the base class's 1000 milliseconds apply.
  return config() ? config()->walkAudioInterval : Property::walkAudioInterval();
}

bool RoleProperty::BindBornRow(std::string_view logPrefix) {
  // Set even when the lookup finds nothing, so a failure also drops the row of the former
  // profession or sex.
  set_config(ConfigMgrEx::GetBornConfig(static_cast<int>(prof()), static_cast<int>(sex())));
  if (config()) return true;
  Log::Error("{0}: no birth row for class {1} and sex {2}", logPrefix, prof(), sex());
  return false;
}

}  // namespace kelm
