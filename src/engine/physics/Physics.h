// Casts rays at the shown colliders. What has moved is hit where it is now, even within the same call.
#pragma once

#include <optional>

#include "base/Geometry.h"
#include "base/List.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace kelm::Physics {

// The nearest hit on the layers of `mask`. Of colliders at one distance, the one made last wins, as it is drawn last.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, uint32_t mask = Layer::kEverything);
// One hit for each collider on the ray, in that same order.
List<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, uint32_t mask = Layer::kEverything);

}  // namespace kelm::Physics
