/*
 * Puts one guild member's sign at the scene position bound to it, by way of
 * GuildCombatSign::PlaceBehind; data of another type sets no position here.
 */
#include "hud/maps/GuildCombatMemberSign.h"

#include "engine/scene/Registration.h"
#include "hud/maps/GuildCombatSign.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Common.h"
#include "world/actors/ActorStatic.h"

namespace kelm {

COMPONENT(GuildCombatMemberSign, BaseItem, FIELDS(map));

void GuildCombatMemberSign::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto member = As<Vector3PB>(data);
  if (!member) return;
  GuildCombatSign::PlaceBehind(GetNode(), *map, ActorStatic::ToVector3(*member));
}

}  // namespace kelm
