// Draws a mesh where its node is. Small blended meshes that share a material, widgets above all, merge into one draw.
#pragma once

#include "engine/render/Renderer.h"

namespace kelm {

class MeshRenderer : public Renderer {
 public:
  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(Ptr<Mesh> mesh);

  Bounds WorldBounds() const override;
  Geometry GeometryFor(const Camera& camera) override;

 protected:
  Ptr<Mesh> m_mesh;
};

}  // namespace kelm
