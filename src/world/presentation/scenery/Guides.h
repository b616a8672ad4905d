// The lines and balls by which a component shows its workings to whoever lays out a map.
#pragma once

#include "base/Color.h"
#include "base/List.h"
#include "base/Math.h"

namespace kelm {

struct Guides {
  struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
  };
  struct Ball {
    Vec3 center;
    float radius;
    Color color;
    bool wire = false;
  };

  List<Line> lines;
  List<Ball> balls;
};

}  // namespace kelm
