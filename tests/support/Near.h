// Matches vectors within a tolerance: `EXPECT_THAT(position, Near(Vec3(1, 2, 3)))`.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "base/Math.h"

namespace glm {

// GoogleTest finds PrintTo through the argument's namespace, so these have to stand in glm for
// failures to show the coordinates.
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace glm

namespace kelm {

// A distance equal to the tolerance still matches.
MATCHER_P2(Near, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

template <class V>
auto Near(V expected) {
  // With two arguments this calls the matcher's own function, not this template again.
  return Near(expected, 1e-3f);
}

}  // namespace kelm
