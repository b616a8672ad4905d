// The plain shapes that layout, culling and picking are done with.
#pragma once

#include <optional>

#include "base/Math.h"

namespace kelm {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }

  bool Contains(Vec2 point) const;  // includes the lower edges only
  bool Overlaps(const Rect& other) const;
  Rect Intersection(const Rect& other) const;  // of zero width or height if they are apart
  bool operator==(const Rect&) const = default;
};

// A half-line. Its direction has unit length, or is zero, and then it hits nothing.
struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Ray() = default;
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }

  Vec3 Extents() const { return size / 2.0f; }
  Vec3 Min() const { return center - Extents(); }
  Vec3 Max() const { return center + Extents(); }

  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  Vec3 ClosestPoint(Vec3 point) const;
  Bounds Transformed(const Mat4& matrix) const;        // the smallest box around this one, moved
  std::optional<float> Raycast(const Ray& ray) const;  // the distance to the box; 0 from inside
  bool operator==(const Bounds&) const = default;
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vec3 normal = kUp;
  float distance = 0;

  static Plane Through(Vec3 point, Vec3 normal);

  float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }  // positive on the normal's side
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace kelm
