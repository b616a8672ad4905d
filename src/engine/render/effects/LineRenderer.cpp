/*
 * Turns the points into knots whose width, colour and texture position follow the distance
 * travelled, then has AddRibbon build the band. Drawing and bounds both go through WorldPoint, so
 * they agree on where the points lie.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(LineRenderer, Renderer, FIELDS(points, worldSpace, startWidth, endWidth, startColor, endColor));

LineRenderer::LineRenderer() { SetMaterial(PlainMaterial()); }

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds{points.IsEmpty() ? OwnNode().Position() : WorldPoint(0), kZero};
  for (int i = 1; i < points.Count(); ++i) bounds.Encapsulate(WorldPoint(i));
  // The full width added to the size is half a width on every side, enough for a band turned any
  // way.
  bounds.size += std::max(startWidth, endWidth);
  return bounds;
}

void LineRenderer::AddQuads(const Camera& camera, std::vector<Vertex>& corners) const {
  float length = 0;
  // The total must be known before any knot is placed: points at 0, 1 and 4 along a line get 0,
  // 0.25 and 1.
  for (int i = 1; i < points.Count(); ++i) length += Distance(WorldPoint(i - 1), WorldPoint(i));

  std::vector<Knot> knots;
  float travelled = 0;
  for (int i = 0; i < points.Count(); ++i) {
    if (i > 0) travelled += Distance(WorldPoint(i - 1), WorldPoint(i));
    const float along = InverseLerp(0, length, travelled);
    knots.push_back({WorldPoint(i), Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along), along});
  }
  AddRibbon(corners, knots, camera);
}

Vec3 LineRenderer::WorldPoint(int index) const {
  return worldSpace ? points[index] : TransformPoint(OwnNode().WorldMatrix(), points[index]);
}

}  // namespace kelm
