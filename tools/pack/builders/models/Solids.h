// The faceted solids that models are put together from.
#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

namespace kelm::Solids {

using Face = std::vector<Vec3>;  // convex; clockwise seen from outside
using Solid = std::vector<Face>;

// Centred. `top` scales the upper face in x and z.
Solid Box(Vec3 size, Vec2 top, float bevel);
// Turned about y. The profile is (radius, height) from the bottom up.
Solid Lathe(std::span<const Vec2> profile, int sides);
Solid Rod(Vec3 from, Vec3 to, float startRadius, float endRadius, int sides);
// Centred, with 20 faces, and four times as many for each step of `detail`.
Solid Ball(Vec3 size, int detail);
// A convex outline in x and y, drawn out along z to both sides.
Solid Prism(std::vector<Vec2> outline, float depth);

// A value in -1..1 that depends only on the place, so that faces which share a corner agree about it.
float NoiseAt(Vec3 place, int salt);
// Moves every corner by up to `amount`.
void Roughen(Solid& solid, float amount, int salt);
Vec3 NormalOf(const Face& face);

}  // namespace kelm::Solids
