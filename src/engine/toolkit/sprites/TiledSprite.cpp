/*
 * Divides the rectangle by the tile size and adds a quad for each tile, trimming quad and texture
 * alike where a tile would cross the upper or right edge.
 */
#include "engine/toolkit/sprites/TiledSprite.h"

#include <glm/common.hpp>

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TiledSprite, Sprite);

void TiledSprite::Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const {
  // Tiles grow rather than multiply without bound.
  constexpr float kMaxTilesAcross = 256;
  const Vec2 tile = glm::max(picture.size, place.Size() / kMaxTilesAcross);
  const Vec2 count = place.Size() / tile;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 index(column, row);
      // A count of 2.5 gives shares of 1, 1 and 0.5, so the last column shows half the picture.
      const Vec2 share = glm::min(count - index, 1.0f);
      const Vec2 corner = place.Min() + index * tile;
      const Rect uv = PartOf(picture.uv, {0, 0, share.x, share.y});
      AddQuad(quads, Rect::FromMinMax(corner, corner + share * tile), uv, GetColor());
    }
  }
}

}  // namespace kelm
