/*
 * Splits an enum's number into column and row to place a point within a rectangle.
 */
#include "engine/toolkit/Anchor.h"

namespace kelm {

Vec2 FractionOf(Anchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return Vec2(column, row) / 2.0f;
}

// Pivot::Top is 1, which reads as (0.5, 0) and flips to (0.5, 1).
Vec2 FractionOf(Pivot pivot) {
  const Vec2 fromTop = FractionOf(static_cast<Anchor>(pivot));
  return {fromTop.x, 1 - fromTop.y};
}

Rect AnchoredRect(Vec2 size, Anchor anchor) {
  const Vec2 min = -size * FractionOf(anchor);
  return Rect::FromMinMax(min, min + size);
}

}  // namespace kelm
