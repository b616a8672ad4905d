/*
 * Finds where a ray enters a box that its node has moved, turned, scaled or flattened. After a
 * cheap test against a surrounding sphere, it narrows the stretch of the ray that lies within all
 * three slabs.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(BoxCollider, Collider, FIELDS(center, size));

Bounds BoxCollider::WorldBounds() const { return Bounds{center, size}.Transformed(OwnNode().WorldMatrix()); }

// The box is where three slabs overlap. Working in the world spares an inverse, which a flattened node has none of.
std::optional<RayHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) {
  const Mat4& toWorld = OwnNode().WorldMatrix();
  const Vec3 toCenter = TransformPoint(toWorld, center) - ray.origin;
  const Vec3 halfEdges[] = {Vec3(toWorld[0]) * (size.x / 2), Vec3(toWorld[1]) * (size.y / 2),
                            Vec3(toWorld[2]) * (size.z / 2)};
  // A corner's squared distance from the centre is at most three times the sum of the squared half
  // edges, even when they are skewed. The cross product is the ray's distance from the centre only
  // for a direction of length 1.
  const float reach = 3 * (SqrLength(halfEdges[0]) + SqrLength(halfEdges[1]) + SqrLength(halfEdges[2]));
  if (!(SqrLength(Cross(toCenter, ray.direction)) < reach)) return std::nullopt;

  Vec3 axes[] = {Normalized(Vec3(toWorld[0])), Normalized(Vec3(toWorld[1])), Normalized(Vec3(toWorld[2]))};
  for (int i = 0; i < 3; ++i) {
    // A flattened axis has no direction left, so the other two supply it.
    if (axes[i] == kZero) axes[i] = Cross(axes[(i + 1) % 3], axes[(i + 2) % 3]);
  }

  RayHit entry{.distance = -kInfinity};
  float exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const Vec3 normal = Normalized(Cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
    const float halfWidth = std::abs(Dot(halfEdges[i], normal));
    const float middle = Dot(toCenter, normal);
    const float speed = Dot(ray.direction, normal);
    if (speed == 0) {
      if (normal == kZero || std::abs(middle) > halfWidth) return std::nullopt;
      continue;
    }
    // With middle 5, half width 1 and speed 1, the ray enters at 4 and leaves at 6.
    const float near = (middle - Sign(speed) * halfWidth) / speed;
    exit = std::min(exit, (middle + Sign(speed) * halfWidth) / speed);
    if (near > entry.distance) entry = {.distance = near, .normal = normal * -Sign(speed)};
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

}  // namespace kelm
