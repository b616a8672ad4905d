/*
 * Places a skinned mesh by its bones. BoneTransform gives the matrix of one bone, which
 * GeometryFor collects for drawing and WorldBounds applies to the box of each bone, so that bounds
 * and picture follow the same pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(SkinnedMeshRenderer, Renderer, FIELDS(m_mesh), OPTIONAL(m_bones));

void SkinnedMeshRenderer::SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

void SkinnedMeshRenderer::SetBones(List<Ref<Node>> bones) { m_bones = std::move(bones); }

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!m_mesh) return {OwnNode().Position(), kZero};
  const auto boxes = m_mesh->BoneBounds();
  std::optional<Bounds> all;
  for (size_t bone = 0; bone < boxes.size(); ++bone) {
    if (!boxes[bone]) continue;
    const Bounds box = boxes[bone]->Transformed(BoneTransform(bone));
    if (!all) all = box;
    all->Encapsulate(box);
  }
  // Without any bone box, the mesh's own bounds move with the renderer's node.
  return all ? *all : m_mesh->LocalBounds().Transformed(OwnNode().WorldMatrix());
}

Renderer::Geometry SkinnedMeshRenderer::GeometryFor(const Camera&) {
  if (!m_mesh) return {};
  m_pose.resize(m_mesh->BindPoses().size());
  for (size_t bone = 0; bone < m_pose.size(); ++bone) m_pose[bone] = BoneTransform(bone);
  // The span points into m_pose, so the next call overwrites it.
  return {m_mesh.Get(), OwnNode().WorldMatrix(), m_pose};
}

Mat4 SkinnedMeshRenderer::BoneTransform(size_t bone) const {
  const int index = static_cast<int>(bone);
  const Node* node = index < m_bones.Count() ? m_bones[index].Get() : nullptr;
  // The bind pose applies first, then the bone's current place.
  return node ? node->WorldMatrix() * m_mesh->BindPoses()[bone] : OwnNode().WorldMatrix();
}

}  // namespace kelm
