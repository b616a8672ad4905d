/*
 * Builds a flat ring sector from a radius, an inner radius, an angle and a number of segments. The
 * mesh is asked for at every update, but the creator makes a new one only when a parameter has
 * really changed. The guides go through the same creator, and so draw the very mesh that is shown.
 */
#include "world/presentation/scenery/CircleMesh.h"

#include "base/Checked.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(CircleMesh, Component, FIELDS(Radius, Segments, InnerRadius, AngleDegree));

constexpr int PRECISION = 1000;

const Ptr<Mesh>& CircleMesh::CircleMeshCreator::CreateMesh(float radius, int segments, float innerRadius,
                                                           float angleDegree) {
  if (!checkDiff(radius, segments, innerRadius, angleDegree)) return _cacheMesh;
  _cacheMesh = Create(radius, segments, innerRadius, angleDegree);
  _radius = radius;
  _segments = segments;
  _innerRadius = innerRadius;
  _angleDegree = angleDegree;
  return _cacheMesh;
}

bool CircleMesh::CircleMeshCreator::checkDiff(float radius, int segments, float innerRadius, float angleDegree) const {
  // Differences under a thousandth are cut to 0: 0.0004 gives 0.4 and then 0, while 0.002 gives 2.
  // Since the stored values change only on a rebuild, small drifts add up until they count.
  const auto differ = [](float a, float b) { return TruncateToInt((a - b) * PRECISION) != 0; };
  return segments != _segments || differ(angleDegree, _angleDegree) || differ(radius, _radius) ||
         differ(innerRadius, _innerRadius);
}

Ptr<Mesh> CircleMesh::CircleMeshCreator::Create(float radius, int segments, float innerRadius, float angleDegree) {
  // At least one step, which also keeps the division by steps below from dividing by zero.
  const uint32_t steps = std::max(segments, 1);
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t step = 0; step <= steps; ++step) {
    // The sector is centred on the x axis: 90 degrees in 2 steps gives 45, 0 and -45.
    const float angle = angleDegree * kDegToRad * (0.5f - static_cast<float>(step) / steps);
    const Vec2 outwards{std::cos(angle), std::sin(angle)};
    // The inner point goes first, so step n has its inner vertex at 2n and its outer one at 2n +
    // 1; the indices rely on this.
    for (const float reach : {innerRadius, radius}) {
      const Vec2 point = outwards * reach;
      // Maps the full circle onto the unit square: at radius 2 the point (2, 0) gets (1, 0.5). A
      // radius of 0 would divide by zero, so it takes the middle.
      const Vec2 uv = radius != 0 ? point / radius * 0.5f + 0.5f : Vec2(0.5f);
      vertices.push_back({.position = {point.x, 0, point.y}, .uv = uv, .normal = kUp});
    }
    const uint32_t first = 2 * step;
    // Two triangles join this step to the next, for step 0 these are 0, 1, 3 and 3, 2, 0. The last
    // step has no next one and adds only vertices.
    if (step < steps) indices.insert(indices.end(), {first, first + 1, first + 3, first + 3, first + 2, first});
  }
  return New<Mesh>(std::move(vertices), std::move(indices));
}

void CircleMesh::OnCreated() { _meshFilter = GetNode()->GetOrAddComponent<MeshRenderer>(); }

void CircleMesh::Update() { _meshFilter->SetMesh(_creator.CreateMesh(Radius, Segments, InnerRadius, AngleDegree)); }

Guides CircleMesh::GetGuides(bool selected) {
  const Ptr<Mesh> mesh = _creator.CreateMesh(Radius, Segments, InnerRadius, AngleDegree);
  if (!mesh) return {};
  const auto corner = [&](size_t index) {
    return GetNode()->ToWorld(mesh->Vertices()[mesh->Indices()[index]].position);
  };
  Guides guides;
  for (size_t index = 0; index < mesh->Indices().size(); ++index) {
    // The third corner leads back to its triangle's first: index 5 goes to 3, and not on to 6.
    const size_t next = index % 3 == 2 ? index - 2 : index + 1;
    guides.lines.Add({corner(index), corner(next), selected ? kGreen : kGrey});
  }
  return guides;
}

}  // namespace kelm
