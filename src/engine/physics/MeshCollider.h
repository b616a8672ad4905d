// Lets rays hit the fronts of a mesh's triangles: ground, walls, water.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace kelm {

class TriangleTree;

class MeshCollider : public Collider {
 public:
  Bounds WorldBounds() const override;

  // If there is none when the collider is created, it takes the mesh that its node draws.
  Ptr<Mesh> mesh;

 private:
  void OnCreated() override;
  std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) override;
  void CatchUp();

  std::shared_ptr<TriangleTree> m_tree;
  std::optional<unsigned> m_worldVersion;
  Mat4 m_toLocal;
  Bounds m_searchBounds;
};

}  // namespace kelm
