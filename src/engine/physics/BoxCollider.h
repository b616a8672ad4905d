// A box that moves, turns and scales with its node: the body of an actor, the hit area of a widget. It may be flat.
#pragma once

#include "engine/physics/Collider.h"

namespace kelm {

class BoxCollider : public Collider {
 public:
  Bounds WorldBounds() const override;

  // In the node's own space.
  Vec3 center = kZero;
  Vec3 size = kOne;

 private:
  std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) override;
};

}  // namespace kelm
