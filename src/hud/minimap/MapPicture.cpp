/*
 * Converts between scene positions and points on a map's picture, using a marker node's transform
 * for the step between local and world space, and fits the minimap texture to the map. Both
 * conversions move the marker they are given.
 */
#include "hud/minimap/MapPicture.h"

#include "config/tables/Map.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/TextureSprite.h"

namespace kelm::ConfigMgrEx {

constexpr float kMarkerDepth = -1;
constexpr float kFallbackPixelsPerUnit = 2;
constexpr float kPictureHeight = -20;

Vec3 GetTransToPicPos(const Row<MapMapConfig>& map, const Ref<Node>& marker, Vec3 scenePos) {
  // The scene's origin is a corner and the picture's is its centre: on a map 200 wide, x = 150
  // becomes 2 * (150 - 100) = 100.
  const float x = MapScale * (scenePos.x - map->mapWide / 2.0f);
  const float y = MapScale * (scenePos.z - map->mapHeight / 2.0f);
  marker->SetLocalPosition({x, y, kMarkerDepth});
  const Vec3 world = marker->Position();
  return {world.x, world.y, marker->LocalPosition().z};
}

Vec3 GetTransToScenePos(const Row<MapMapConfig>& map, const Ref<Node>& marker, Vec3 worldPos) {
  marker->SetPosition(worldPos);
  const Vec3 local = marker->LocalPosition();
  // The same steps backwards: local x = 100 on a map 200 wide gives 100 / 2 + 100 = 150.
  return {local.x / MapScale + map->mapWide / 2.0f, local.z, local.y / MapScale + map->mapHeight / 2.0f};
}

void SetMiniMapTexture(const Row<MapMapConfig>& map, const Ref<TextureSprite>& sprite, const Ptr<Texture>& texture) {
  sprite->SetAnchor(Anchor::LowerLeft);
  const Ref<Node> node = sprite->GetNode();
  // A map without a size would make the divisions below fail, so it gets a fixed density.
  if (!texture || map->mapWide <= 0 || map->mapHeight <= 0) {
    sprite->SetPixelsPerUnit(kFallbackPixelsPerUnit);
    sprite->SetTexture(texture);
    return;
  }
  const float across = static_cast<float>(texture->Width()) / map->mapWide;
  const float up = static_cast<float>(texture->Height()) / map->mapHeight;
  // The smaller density makes the texture cover both sides. A 512 x 512 texture on a 256 x 128 map
  // has densities 2 and 4; at 2 it spans 256 x 256 units, and the 128 spare ones are split by
  // shifting z by -64.
  const float pixels = std::min(across, up);
  sprite->SetPixelsPerUnit(pixels);
  sprite->SetTexture(texture);
  if (across >= up) {
    node->SetLocalPosition({-(texture->Width() - pixels * map->mapWide) / (2 * pixels), kPictureHeight, 0});
  } else {
    node->SetLocalPosition({0, kPictureHeight, -(texture->Height() - pixels * map->mapHeight) / (2 * pixels)});
  }
}

}  // namespace kelm::ConfigMgrEx
