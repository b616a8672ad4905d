/*
 * Records where a node has been as a queue of ageing points and draws them as a ribbon that begins
 * at the node itself. LateUpdate changes the queue; WorldBounds and AddQuads only read it.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TrailRenderer, Renderer, FIELDS(time, minPointDistance, startWidth, endWidth, startColor, endColor));

TrailRenderer::TrailRenderer() { SetMaterial(PlainMaterial()); }

void TrailRenderer::Clear() { m_points.clear(); }

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{OwnNode().Position(), kZero};
  for (const Point& point : m_points) bounds.Encapsulate(point.position);
  bounds.size += std::max(startWidth, endWidth);
  return bounds;
}

void TrailRenderer::LateUpdate() {
  // All points age alike and new ones join at the front, so removal from the back can stop at the
  // first point that is young enough.
  for (Point& point : m_points) point.age += Clock::DeltaTime();
  while (!m_points.empty() && m_points.back().age > time) m_points.pop_back();
  const Vec3 here = OwnNode().Position();
  if (m_points.empty() || Distance(m_points.front().position, here) > minPointDistance) m_points.push_front({here});
}

// A pooled effect comes back somewhere else, and must not draw a line from where it was.
void TrailRenderer::OnHidden() {
  EffectRenderer::OnHidden();
  Clear();
}

void TrailRenderer::AddQuads(const Camera& camera, std::vector<Vertex>& corners) const {
  std::vector<Knot> knots{{OwnNode().Position(), startWidth, startColor, 0}};
  for (const Point& point : m_points) {
    if (Approximately(point.position, knots.back().position)) continue;
    // With `time` 0.5, a point aged 0.25 is half faded, so widths of 0.3 and 0 give 0.15.
    const float faded = InverseLerp(0, time, point.age);
    knots.push_back({point.position, Lerp(startWidth, endWidth, faded), Lerp(startColor, endColor, faded), faded});
  }
  AddRibbon(corners, knots, camera);
}

}  // namespace kelm
