/*
 * Keeps one flat marker for a teleporter and picks its icon by the map it leads to. SetToMapID
 * chooses the icon name, and SetSprite makes the marker on first use, then moves it to the
 * teleporter's position.
 */
#include "world/presentation/sp2dTeleport.h"

#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "ui/widgets/UIUtility.h"
#include "world/presentation/plates/sp2dActor.h"

namespace kelm {
namespace {

constexpr int kInnerMap = 9;
constexpr float kMarkerScale = 0.33f;

// The markers hang apart from their teleporters, whose layers and activity are not to reach them.
Ref<Node> telObjParent() {
  static Ref<Node> holder;
  if (!holder) {
    holder = Node::Create("sp2dTeleport");
    holder->KeepAcrossScenes();
  }
  return holder;
}

}  // namespace

COMPONENT(sp2dTeleport, Component);

void sp2dTeleport::SetToMapID(int mapId, bool hidden) {
  if (mapId == 0 && hidden) return;
  const Row<MapMapConfig> map = mapId != 0 ? ConfigMgr::GetMapMapCfg(mapId) : nullptr;
  // An inner map, an unknown map and map 0 share the second icon.
  SetSprite(map && map->mapType != kInnerMap ? "ditu_biaos3" : "ditu_biaos9");
}

void sp2dTeleport::SetSprite(std::string_view name) {
  if (!obj) {
    const Ref<Node> marker = Node::Create("sp2dteleport", GetNode());
    marker->SetLayer(LayerStatic::minimap);
    // Posed while still a child of the teleporter, so that the move to the holder keeps the
    // resulting world pose.
    marker->SetLocal(kZero, FromEuler(kLyingFlat), Vec3(kMarkerScale));
    marker->SetParent(telObjParent(), Keep::World);
    obj = marker->AddComponent<PlainSprite>();
  }
  obj->GetNode()->SetPosition(GetNode()->Position());
  UIUtility::SetCommonIcon(obj, name);
}

void sp2dTeleport::OnDestroyed() {
  // The marker is no child of the teleporter, so it would outlive it.
  if (obj) obj->GetNode()->Destroy();
}

}  // namespace kelm
