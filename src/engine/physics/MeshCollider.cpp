#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleTree.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

// Keeps rounding from hiding a triangle that lies in a face of the mesh's bounds, as level ground does.
constexpr float kMargin = 0.05f;

}  // namespace

COMPONENT(MeshCollider, Collider, FIELDS(mesh));

Bounds MeshCollider::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(OwnNode().WorldMatrix());
}

void MeshCollider::OnCreated() {
  if (const auto renderer = GetComponent<MeshRenderer>(); renderer && !mesh) mesh = renderer->GetMesh();
  if (mesh && !mesh->IsEmpty()) CatchUp();  // now, while a map loads, and not at the player's first step
}

void MeshCollider::CatchUp() {
  if (!m_tree || !m_tree->Describes(*mesh)) {
    m_tree = TriangleTree::Of(mesh);
    m_worldVersion.reset();
  }
  if (m_worldVersion == OwnNode().WorldVersion()) return;
  m_worldVersion = OwnNode().WorldVersion();
  m_toLocal = OwnNode().WorldToLocalMatrix();
  m_searchBounds = WorldBounds();
  m_searchBounds.size += 2 * kMargin;
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) {
  if (!mesh || mesh->IsEmpty()) return std::nullopt;
  CatchUp();
  const auto enter = m_searchBounds.Raycast(ray);
  if (!enter || *enter > maxDistance) return std::nullopt;

  const float start = *enter - kMargin;
  const float end = std::min(maxDistance, *enter + Length(m_searchBounds.size)) + kMargin;
  const Vec3 from = TransformPoint(m_toLocal, ray.GetPoint(start));
  const Vec3 to = TransformPoint(m_toLocal, ray.GetPoint(end));
  const auto crossing = m_tree->FirstCrossing(from, to);
  if (!crossing) return std::nullopt;

  // A ray that starts on the surface, give or take rounding, hits it.
  constexpr float kRounding = 1e-4f;
  const float distance = Lerp(start, end, crossing->share);
  if (distance < -kRounding || distance > maxDistance) return std::nullopt;
  return RayHit{.distance = std::max(distance, 0.0f),
                .normal = Normalized(TransformVector(glm::transpose(m_toLocal), crossing->normal)),
                .uv = crossing->uv,
                .lightmapUv = crossing->lightmapUv};
}

}  // namespace kelm
