// Between the scene and the picture of a map. A picture is a square of side max(mapWide, mapHeight) x MapScale,
// centred on the origin of its marker's parent, with the scene's z along its y.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "config/Row.h"

namespace kelm {

class Node;
class Texture;
class TextureSprite;
struct MapMapConfig;

namespace ConfigMgrEx {

inline constexpr float MapScale = 2;  // picture units for each scene unit

// Moves `marker` to the picture's point of that scene position, and gives its world x and y with its local z.
Vec3 GetTransToPicPos(const Row<MapMapConfig>& map, const Ref<Node>& marker, Vec3 scenePos);
// The other way, from a world point; the y that comes back is not the ground's, so callers replace it.
Vec3 GetTransToScenePos(const Row<MapMapConfig>& map, const Ref<Node>& marker, Vec3 worldPos);
// Makes the flat minimap picture cover the map from (0, 0) to (mapWide, mapHeight), centred along its longer side.
void SetMiniMapTexture(const Row<MapMapConfig>& map, const Ref<TextureSprite>& sprite, const Ptr<Texture>& texture);

}  // namespace ConfigMgrEx
}  // namespace kelm
