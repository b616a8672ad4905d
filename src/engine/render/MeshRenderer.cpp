/*
 * Bounds and geometry both follow the node's world matrix at the time of the call. Without a mesh
 * the bounds start from a default box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(MeshRenderer, Renderer, FIELDS(m_mesh));

void MeshRenderer::SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

Bounds MeshRenderer::WorldBounds() const {
  return (m_mesh ? m_mesh->LocalBounds() : Bounds()).Transformed(OwnNode().WorldMatrix());
}

Renderer::Geometry MeshRenderer::GeometryFor(const Camera&) { return {m_mesh.Get(), OwnNode().WorldMatrix()}; }

}  // namespace kelm
