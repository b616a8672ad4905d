// Draws a mesh that bends with its bones, which are ordinary nodes.
#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/render/Renderer.h"

namespace kelm {

class Node;

class SkinnedMeshRenderer : public Renderer {
 public:
  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(Ptr<Mesh> mesh);
  // In the order of the mesh's bind poses. What hangs on a missing bone stays with the renderer's node.
  const List<Ref<Node>>& Bones() const { return m_bones; }
  void SetBones(List<Ref<Node>> bones);

  // Follows the pose.
  Bounds WorldBounds() const override;
  Geometry GeometryFor(const Camera& camera) override;

 protected:
  Ptr<Mesh> m_mesh;
  List<Ref<Node>> m_bones;

 private:
  Mat4 BoneTransform(size_t bone) const;

  std::vector<Mat4> m_pose;
};

}  // namespace kelm
