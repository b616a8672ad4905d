/*
 * Gives or takes a quad child on the cameras that draw the default layer, as AntiEnable says. The
 * material comes from a load whose callback runs check() again, to do what the first call could
 * not.
 */
#include "world/presentation/screen/AntialiasingFXAA3.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "world/presentation/screen/UtilityAssets.h"

namespace kelm {

constexpr char kQuadName[] = "_antiquad_";

void AntialiasingFXAA3::check() {
  // The flag is set before the load starts, so the callback's own check() cannot start another.
  if (!std::exchange(bLoadShader, true)) {
    UtilityAssets::Load("Util/AntiFXAA3", [](const Ptr<Asset>& asset) {
      if (const Ptr<Shader> shader = As<Shader>(asset)) materialFXAAIII = New<Material>(shader);
      check();
    });
  }
  if (!materialFXAAIII) return;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->DrawsLayer(Layer::kDefault)) checkcamera(camera);
  }
}

void AntialiasingFXAA3::checkcamera(const Ref<Camera>& camera) {
  // The child's name is the record of which cameras have a quad, so repeated calls add no second
  // one.
  const Ref<Node> present = camera->FindChild(kQuadName);
  if (present && !AntiEnable) present->Destroy();
  if (present || !AntiEnable) return;
  const auto quad = Node::Create(kQuadName, camera->GetNode())->AddComponent<MeshRenderer>();
  quad->GetNode()->SetLocalPosition(kForward);
  quad->SetMesh(Mesh::Quad());
  quad->SetMaterial(materialFXAAIII);
  quad->castShadows = false;
  quad->receiveShadows = false;
}

}  // namespace kelm
