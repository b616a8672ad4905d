/*
 * Two one-shot repairs over the MeshRenderers below the node: one swaps meshes for listed ones of
 * matching name, the other copies mesh names onto nodes.
 */
#include "world/presentation/scenery/temp_fixsharemesh.h"

#include "base/Text.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(temp_fixsharemesh, Component, FIELDS(replacemeshs));

void temp_fixsharemesh::Replace() const {
  for (const Ref<MeshRenderer>& holder : GetNode()->GetComponentsInChildren<MeshRenderer>()) {
    if (!holder->GetMesh()) continue;
    const std::string name = ReplaceAll(holder->GetMesh()->Name(), ":", "");
    // A mesh called "rock:01" finds the entry "rock01". Empty entries are skipped, and without a
    // match the renderer keeps its mesh.
    const Ptr<Mesh> mesh = replacemeshs.Find([&](const Ptr<Mesh>& each) { return each && each->Name() == name; });
    if (!mesh) continue;
    holder->SetMesh(mesh);
    // The collider has a mesh reference of its own, which would otherwise still point to the old
    // one.
    if (const auto collider = holder->GetComponent<MeshCollider>()) collider->mesh = mesh;
  }
}

void temp_fixsharemesh::FixNames() const {
  for (const Ref<MeshRenderer>& holder : GetNode()->GetComponentsInChildren<MeshRenderer>()) {
    if (holder->GetMesh()) holder->GetNode()->SetName(holder->GetMesh()->Name());
  }
}

}  // namespace kelm
