/*
 * Keeps pairs of mesh and node in the order they were added, and draws each where its node now
 * stands, at a scale of one.
 */
#include "world/presentation/scenery/onion_gizmos.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"

namespace kelm {

using OnionSkin = onion_gizmos::meshtodraw;
RECORD(OnionSkin, FIELDS(mesh, t));
COMPONENT(onion_gizmos, Component, FIELDS(a, b, meshs));

void onion_gizmos::addmesh(const Ptr<Mesh>& mesh, const Ref<Node>& place) { meshs.Add({mesh, place}); }

void onion_gizmos::clear() { meshs.Clear(); }

void onion_gizmos::Draw() const {
  const Ptr<Material> ghost = Material::Create(StandardShader::kLitTransparent);
  for (int i = 0; i < meshs.Count(); ++i) {
    const auto& [mesh, place] = meshs[i];
    if (!mesh || !place) continue;
    // Four entries get 0, 0.25, 0.5 and 0.75, so the last stops short of b. An entry that is
    // skipped still takes up its share.
    ghost->SetColor("_Color", Lerp(a, b, static_cast<float>(i) / meshs.Count()));
    Graphics::DrawMeshNow(mesh, Compose(place->Position(), place->Rotation(), kOne), ghost);
  }
}

}  // namespace kelm
