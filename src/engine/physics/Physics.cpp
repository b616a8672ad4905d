/*
 * Casts a ray at the shown colliders of each layer in a mask, keeping either the nearest hit or
 * all of them in order.
 */
#include "engine/physics/Physics.h"

#include <bit>

#include "engine/physics/ShownColliders.h"

namespace kelm::Physics {
namespace {

bool IsBefore(const RayHit& a, const RayHit& b) {
  return a.distance != b.distance ? a.distance < b.distance : a.collider->InstanceId() > b.collider->InstanceId();
}

template <class Visit>
void ForEachCollider(uint32_t mask, Visit visit) {
  // Each step clears the lowest set bit, so a mask of binary 1010 visits layer 1 and then layer 3.
  for (; mask != 0; mask &= mask - 1) {
    for (Collider* collider : ShownColliders::Inst().OnLayer(std::countr_zero(mask))) visit(*collider);
  }
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t mask) {
  std::optional<RayHit> nearest;
  ForEachCollider(mask, [&](Collider& collider) {
    // The nearest distance so far becomes the limit. A hit at exactly that distance still counts,
    // so IsBefore can settle the tie.
    auto hit = collider.Raycast(ray, nearest ? nearest->distance : maxDistance);
    if (hit && (!nearest || IsBefore(*hit, *nearest))) nearest = std::move(hit);
  });
  return nearest;
}

List<RayHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask) {
  List<RayHit> hits;
  ForEachCollider(mask, [&](Collider& collider) {
    if (auto hit = collider.Raycast(ray, maxDistance)) hits.Add(std::move(*hit));
  });
  hits.Sort(IsBefore);
  return hits;
}

}  // namespace kelm::Physics
