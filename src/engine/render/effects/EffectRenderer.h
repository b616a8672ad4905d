// The base of renderers that build their mesh anew for each camera, in the world's space.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace kelm {

// Each kind starts with a shared white material.
class EffectRenderer : public Renderer {
 public:
  EffectRenderer();
  Geometry GeometryFor(const Camera& camera) final;

 protected:
  // A point along a ribbon.
  struct Knot {
    Vec3 position;
    float width;
    Color color;
    float u;
  };

  // Appends four corners for each quad.
  virtual void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const = 0;

  static const Ptr<Material>& PlainMaterial();
  // `right` and `up` reach from the centre to the edges.
  static void AddSquare(std::vector<Vertex>& corners, Vec3 centre, Vec3 right, Vec3 up, Color32 color);
  // A band through the knots that turns its face to the camera.
  static void AddRibbon(std::vector<Vertex>& corners, std::span<const Knot> knots, const Camera& camera);

 private:
  Mesh m_mesh;
};

}  // namespace kelm
