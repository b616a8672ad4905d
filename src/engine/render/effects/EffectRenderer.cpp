/*
 * Rebuilds a renderer's quads for each camera that asks, so that shapes can turn towards it.
 * GeometryFor gathers corners from the derived class's AddQuads and loads them into the one mesh,
 * which the next call overwrites. AddSquare and AddRibbon append corners in the same order round
 * each quad.
 */
#include "engine/render/effects/EffectRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace kelm {

EffectRenderer::EffectRenderer() {
  castShadows = false;
  receiveShadows = false;
}

Renderer::Geometry EffectRenderer::GeometryFor(const Camera& camera) {
  // Shared by all effect renderers to reuse its memory, so calls must not overlap or nest.
  static std::vector<Vertex> corners;
  corners.clear();
  AddQuads(camera, corners);
  m_mesh.SetQuads(corners);
  return {&m_mesh};
}

const Ptr<Material>& EffectRenderer::PlainMaterial() {
  static const Ptr<Material> material = Material::Create(StandardShader::kParticle);
  return material;
}

void EffectRenderer::AddSquare(std::vector<Vertex>& corners, Vec3 centre, Vec3 right, Vec3 up, Color32 color) {
  corners.push_back({centre - right - up, {0, 0}, color});
  corners.push_back({centre - right + up, {0, 1}, color});
  corners.push_back({centre + right + up, {1, 1}, color});
  corners.push_back({centre + right - up, {1, 0}, color});
}

void EffectRenderer::AddRibbon(std::vector<Vertex>& corners, std::span<const Knot> knots, const Camera& camera) {
  const Vec3 eye = camera.OwnNode().Position();
  const Vec3 forward = camera.OwnNode().Forward();
  const auto edgesAt = [&](size_t i) {
    const Knot& knot = knots[i];
    // Inner knots take their direction from both neighbours, end knots from their only one. Quads
    // that meet at a knot get the same edge there, which leaves no gap.
    const Vec3 along = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
    const Vec3 sight = camera.orthographic ? forward : knot.position - eye;
    const Vec3 side = Normalized(Cross(sight, along)) * (knot.width / 2);
    return std::pair<Vertex, Vertex>({knot.position - side, {knot.u, 0}, knot.color},
                                     {knot.position + side, {knot.u, 1}, knot.color});
  };
  // Four knots give three quads; fewer than two give none, and edgesAt is then never called.
  for (size_t i = 1; i < knots.size(); ++i) {
    const auto [startLower, startUpper] = edgesAt(i - 1);
    const auto [endLower, endUpper] = edgesAt(i);
    corners.insert(corners.end(), {startLower, startUpper, endUpper, endLower});
  }
}

}  // namespace kelm
