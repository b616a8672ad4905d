// What the authoring tools draw with.
#pragma once

#include "base/Color.h"
#include "base/List.h"
#include "base/Math.h"

namespace kelm {

struct DebugLine {
  Vec3 from;
  Vec3 to;
  Color color;
};

// Three circles, one in each plane.
List<DebugLine> WireSphere(Vec3 centre, float radius, Color color);

}  // namespace kelm
