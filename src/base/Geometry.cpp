/*
 * Answers overlap, containment and ray questions for rectangles, boxes and planes. Rect leaves its
 * far edges out, while Bounds counts its whole surface as inside. Both raycasts give the distance
 * in multiples of the ray direction's length, or nothing on a miss.
 */
#include "base/Geometry.h"

#include <algorithm>

namespace kelm {

// With x 0 and width 10, 0 is inside and 10 is not, so a point on a shared edge belongs to one
// neighbour only.
bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The outer max keeps the size from going negative: 0..4 and 6..9 give an empty span at 6.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

void Bounds::Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, Min()), Max()); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 span = kZero;
  // Each column, scaled by the size, is one edge of the moved box; summing their absolute values
  // gives the upright box around it. A cube of 2 turned by 45 degrees about z spans about 2.83 by
  // 2.83 by 2.
  for (int axis = 0; axis < 3; ++axis) span += glm::abs(Vec3(matrix[axis]) * size[axis]);
  return {TransformPoint(matrix, center), span};
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  if (ray.direction == kZero) return std::nullopt;
  const Vec3 toMin = Min() - ray.origin;
  const Vec3 toMax = Max() - ray.origin;
  if (!IsFinite(toMin + toMax)) return std::nullopt;
  // Starting at 0 ignores what lies behind the origin, and gives 0 for a ray that starts inside.
  float enter = 0;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces hits only if it starts between them; dividing here could give
    // 0 / 0.
    if (ray.direction[axis] == 0) {
      if (toMin[axis] > 0 || toMax[axis] < 0) return std::nullopt;
      continue;
    }
    const float first = toMin[axis] / ray.direction[axis];
    const float second = toMax[axis] / ray.direction[axis];
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
  // Must come before the dot product, which is a true distance only for a unit normal.
  normal = Normalized(normal);
  return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(normal, ray.direction);
  // A parallel ray misses, even one that lies in the plane.
  if (approach == 0) return std::nullopt;
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace kelm
