// A shape that rays can hit while it is shown. Moving it costs nothing: only a ray looks at where it is.
#pragma once

#include <optional>

#include "base/Geometry.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"

namespace kelm {

class Collider : public Component {
 public:
  ~Collider() override;

  virtual Bounds WorldBounds() const = 0;
  // Tests this collider alone, shown or not. A ray does not hit a shape that it starts inside.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity);

 protected:
  // Fills in the distance and what the surface is like there.
  virtual std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) = 0;

  void OnShown() override;
  void OnHidden() override;

 private:
  friend class ShownColliders;

  std::optional<size_t> m_place;  // among the shown colliders
};

}  // namespace kelm
