#include "hud/maps/GuildCombatMemberSign.h"

#include "engine/scene/Registration.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Common.h"
#include "world/actors/ActorStatic.h"

namespace kelm {

COMPONENT(GuildCombatMemberSign, BaseItem, FIELDS(map));

namespace {

constexpr float kBehind = -2;

}  // namespace

void GuildCombatMemberSign::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto member = As<Vector3PB>(data);
  if (!member) return;
  const Vec3 point = map->convertCrood(ActorStatic::ToVector3(*member));
  GetNode()->SetPosition({point.x, point.y, Parent()->Position().z + kBehind});
}

}  // namespace kelm
