/*
 * Cuts the place and the picture's atlas rectangle into matching grids of three by three, then
 * adds a quad for each patch that overlaps the shown part, with its texture trimmed in proportion.
 */
#include "engine/toolkit/sprites/Slicing.h"

#include <algorithm>
#include <array>

#include "engine/toolkit/sprites/SpriteCollection.h"

namespace kelm {
namespace {

// The four lines that cut a rectangle in three along each axis, as points on its diagonal.
using Cuts = std::array<Vec2, 4>;

Cuts CutsOf(const Rect& rect, const Insets& rim, Vec2 scale) {
  return {rect.Min(), rect.Min() + Vec2(rim.left, rim.bottom) * scale, rect.Max() - Vec2(rim.right, rim.top) * scale,
          rect.Max()};
}

Rect PatchOf(const Cuts& cuts, int column, int row) {
  return Rect::FromMinMax({cuts.at(column).x, cuts.at(row).y}, {cuts.at(column + 1).x, cuts.at(row + 1).y});
}

// One factor for both axes, which keeps round corners round.
float RimScale(const Insets& rim, Vec2 room) {
  const Vec2 needed{rim.left + rim.right, rim.top + rim.bottom};
  // A rim of 20 and 20 in a room of 30 gives 0.75, so both edges become 15 wide and the middle
  // vanishes.
  return std::min(needed.x > room.x ? room.x / needed.x : 1, needed.y > room.y ? room.y / needed.y : 1);
}

}  // namespace

void AddSlicedQuads(Quads& quads, const SpriteDefinition& picture, const Rect& place, const Rect& shown,
                    Color32 color) {
  const Cuts places = CutsOf(place, picture.slices, Vec2(RimScale(picture.slices, place.Size())));
  // The slices are in units, so uv per unit converts them. They are not shrunk here: a squeezed
  // rim still shows its whole picture.
  const Cuts uvs = CutsOf(picture.uv, picture.slices, picture.uv.Size() / picture.size);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect patch = PatchOf(places, column, row);
      const Rect part = patch.Intersection(shown);
      // This also drops patches without area, by whose size the next step would divide.
      if (part.width <= 0 || part.height <= 0) continue;
      const Rect fractions =
          Rect::FromMinMax((part.Min() - patch.Min()) / patch.Size(), (part.Max() - patch.Min()) / patch.Size());
      AddQuad(quads, part, PartOf(PatchOf(uvs, column, row), fractions), color);
    }
  }
}

}  // namespace kelm
