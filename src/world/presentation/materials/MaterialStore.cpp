/*
 * Records the materials that a model's renderers carry when its store is created, and finds the
 * child nodes that hold its effects. It also owns three transparent materials common to all
 * stores, whose files are requested by each Init until they load. Because Of initialises a store
 * only when it adds one, a model used again keeps its first record.
 */
#include "world/presentation/materials/MaterialStore.h"

#include "base/Text.h"
#include "core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"
#include "world/presentation/glow/GlowMarked.h"
#include "world/presentation/materials/ActorBR.h"

namespace kelm {
namespace {

const ShaderName& Emission() {
  static const ShaderName name = "_EmissionColor";
  return name;
}

// A material that all stores share. Renderers are given it at once, and it takes on the file's look on arrival, so
// an actor that comes into view invisible is never seen by mistake.
class SharedMaterial : public Object {
 public:
  explicit SharedMaterial(std::string path) : m_path(std::move(path)) { material->SetColor("_Color", {0, 0, 0, 0}); }

  // The flag lets one load run at a time and none after a success. A failure clears it, so the
  // next store's Init tries again.
  void Request() {
    if (std::exchange(m_requested, true)) return;
    ResMgr::Inst().Load(ABType::Material, m_path, {this, &SharedMaterial::OnLoaded});
  }

  const Ptr<Material> material = Material::Create(StandardShader::kLitTransparent);

 private:
  // The file's content is assigned into the existing object, not swapped for a new pointer, so
  // renderers that already hold the material change with it.
  void OnLoaded(const std::string& path, const Any& resource) {
    if (const Ptr<Material> loaded = As<Material>(resource)) {
      *material = *loaded;
    } else {
      Log::Warning("No effect {0}", path);
      m_requested = false;
    }
  }

  std::string m_path;
  bool m_requested = false;
};

struct SharedMaterials {
  SharedMaterial self{"ShareMat/TX_bianguang_1_6"};
  SharedMaterial other{"ShareMat/hiden_cha"};
  SharedMaterial hole{"ShareMat/RectHole"};
};

SharedMaterials& Shared() {
  static SharedMaterials* const materials = new SharedMaterials;
  return *materials;
}

// Copies of its own, or one actor's flash would show on all of its kind.
List<Ptr<Material>> TakeDefaults(const Ref<Renderer>& renderer) {
  if (!renderer) return {};
  // OwnMaterials has to come first: it gives the renderer its own copies, and SharedMaterials then
  // returns those for the store to keep.
  renderer->GetNode()->GetOrAddComponent<GlowMarked>()->mats = renderer->OwnMaterials();
  return renderer->SharedMaterials();
}

}  // namespace

// Known, so that a body can be copied for an afterimage.
COMPONENT(MaterialStore, Component);

const Ptr<Material>& MaterialStore::TransparentSelf() { return Shared().self.material; }

const Ptr<Material>& MaterialStore::TransparentOther() { return Shared().other.material; }

const Ptr<Material>& MaterialStore::RectHole() { return Shared().hole.material; }

Ref<MaterialStore> MaterialStore::Of(const Ref<Node>& model) {
  Ref<MaterialStore> store = model->GetComponent<MaterialStore>();
  if (store) return store;
  store = model->AddComponent<MaterialStore>();
  store->Init();
  return store;
}

// Must see the model before any effect or veil is put on it, since whatever the renderers carry
// now becomes the look that is restored later.
void MaterialStore::Init() {
  const Ref<Node> model = GetNode();
  BodyMeshRenderer = model->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
  WeaponMeshRenderer = model->GetComponentInChildren<MeshRenderer>(Inactive::Include);
  BodyDefaults = TakeDefaults(BodyMeshRenderer);
  WeaponDefaults = TakeDefaults(WeaponMeshRenderer);
  if (const Ptr<Material> first = BodyDefaults.GetOr(0)) defaultEmission = first->GetColor(Emission());

  BodyEffectGO = model->FindChild("Bip001");
  FootEffectGO = model->FindChild("foot");
  const std::string effectName = ReplaceAll(model->Name(), "scene", "effect");
  // A model named scene_12 looks for a child effect_12. A name without "scene" comes back
  // unchanged and is not searched for.
  if (effectName != model->Name()) WeaponEffectGO = model->FindChild(effectName);

  Shared().self.Request();
  Shared().other.Request();
  Shared().hole.Request();
}

// Colours the recorded materials themselves. The caller has to write the default colour back, or
// RestoreBody would bring the changed one with it.
void MaterialStore::SetEmission(Color color) {
  for (const Ptr<Material>& material : BodyDefaults) {
    if (material && material->HasProperty(Emission())) material->SetColor(Emission(), color);
  }
}

void MaterialStore::RestoreBody() {
  if (!BodyMeshRenderer) return;
  BodyMeshRenderer->SetMaterials(BodyDefaults);
  // SetMaterials replaces the whole list, so the outline's extra pass has to be put on again.
  if (outlined) ActorBR::Affect(BodyMeshRenderer->GetNode());
}

}  // namespace kelm
