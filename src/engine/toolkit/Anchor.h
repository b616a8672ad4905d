// The nine points of a rectangle, in the two numberings that templates store.
#pragma once

#include "base/Geometry.h"

namespace kelm {

// Of sprites, text meshes and screen edges: counted from the bottom.
enum class Anchor {
  LowerLeft,
  LowerCenter,
  LowerRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  UpperLeft,
  UpperCenter,
  UpperRight,
};

// Of widgets: counted from the top.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the point lies in its rectangle: (0, 0) is the lower left corner and (1, 1) the upper right.
Vec2 FractionOf(Anchor anchor);
Vec2 FractionOf(Pivot pivot);

// The rectangle of that size whose anchor lies on the origin.
Rect AnchoredRect(Vec2 size, Anchor anchor);

}  // namespace kelm
