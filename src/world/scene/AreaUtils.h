// Whether a point lies in an area, and a random point of one. Heights never matter.
#pragma once

#include "world/scene/SJO.h"

namespace kelm {

// Every shape but the circle has four corners.
enum class enumAreaType { Circle, Point };

namespace AreaUtils {

bool isInArea(const Ptr<PlacedArea>& area, Vec3 point);
// The corners go round a convex shape. The tolerance is in square units.
bool isInRect(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 p, float tolerance);
float triangleArea(Vec3 a, Vec3 b, Vec3 c);
// Twice the area.
float triangleArea(float ax, float az, float bx, float bz, float cx, float cz);

// A random number between the two, half the margin away from each; the middle if they are too close for that.
float range(float a, float b, float margin);
// At the height of the centre. Of a circle it is a point of the rim.
Vec3 randInArea(const Ptr<PlacedArea>& area);

// Three-way: by x, then by z.
int Area_compare(const Jvector& a, const Jvector& b);
// Sorts the corners. The centre stays first.
void sortJarea(Jarea& record);

}  // namespace AreaUtils
}  // namespace kelm
