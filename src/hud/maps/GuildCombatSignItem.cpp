/*
 * Draws one building's sign, with the icon GuildCombatMgr gives for it, and has
 * GuildCombatSign::PlaceBehind put it at the building's scene position.
 */
#include "hud/maps/GuildCombatSignItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "hud/maps/GuildCombatSign.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/GuildWar.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/ActorStatic.h"

namespace kelm {

COMPONENT(GuildCombatSignItem, BaseItem, FIELDS(icon, map));

void GuildCombatSignItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto building = As<UnionWarBuilding>(data);
  // A building without a position can't be placed, so neither icon nor place is set.
  if (!building || !building->has_pos()) return;
  UIUtility::SetCommonIcon(icon, GuildCombatMgr::Inst().GetMapIcon(*building));
  GuildCombatSign::PlaceBehind(GetNode(), *map, ActorStatic::ToVector3(building->pos()));
}

}  // namespace kelm
