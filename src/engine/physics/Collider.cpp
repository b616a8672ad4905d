/*
 * Keeps the list of shown colliders in step with showing and hiding, and completes the hits that
 * the shapes' own Intersect finds.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ShownColliders.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Collider, Component);

// The list holds plain pointers, so none may stay behind.
Collider::~Collider() { ShownColliders::Inst().Remove(*this); }

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  auto hit = Intersect(ray, maxDistance);
  if (hit) {
    hit->point = ray.GetPoint(hit->distance);
    hit->collider = this;
    hit->node = GetNode();
  }
  return hit;
}

void Collider::OnShown() { ShownColliders::Inst().Add(*this); }

void Collider::OnHidden() { ShownColliders::Inst().Remove(*this); }

}  // namespace kelm
