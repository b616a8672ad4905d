/*
 * Draws one dot of a route: its index picks the sprite, and its scene position is converted to a
 * point on the map picture.
 */
#include "hud/maps/MapPointItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/minimap/MapPicture.h"
#include "ui/widgets/UIUtility.h"

namespace kelm {

COMPONENT(MapPointItemUI, BaseItem, FIELDS(parentObj));

void MapPointItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto dot = As<MapPointParam>(data);
  if (!dot) return SetBlankItem();
  if (!picObj) picObj = GetNode()->RequireChild("pic")->GetComponent<Sprite>();
  UIUtility::SetCommonIcon(picObj, index == 0 ? "ditu_muddbs" : "ditu_ludian");
  const Vec3 at = ConfigMgrEx::GetTransToPicPos(dot->m_MapConfig, parentObj, dot->m_Pos);
  // Only x and y follow the route; the dot keeps its own depth.
  GetNode()->SetPosition({at.x, at.y, GetNode()->Position().z});
}

}  // namespace kelm
