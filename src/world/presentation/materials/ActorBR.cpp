/*
 * Adds an extra material to each skinned mesh of a model, or takes it off again. It is a copy of
 * the actor's surface with the shader that Init loads. Until that has arrived SkinsOf returns
 * nothing, so Affect and UnAffect have no effect.
 */
#include "world/presentation/materials/ActorBR.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "world/presentation/UtilAsset.h"

namespace kelm {
namespace {

constexpr std::string_view kActorShader = "KELM/Actor/Spec";
constexpr std::string_view kOutlineShader = "KELM/Actor/SpecBR";

Ptr<Shader> ActorSpecBR;

// An empty material slot matches no name.
auto Uses(std::string_view shader) {
  return
      [shader](const Ptr<Material>& material) { return material && material->GetShader()->DeclaredName() == shader; };
}

List<Ref<SkinnedMeshRenderer>> SkinsOf(const Ref<Node>& model) {
  if (!ActorSpecBR || !model) return {};
  return model->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

}  // namespace

void ActorBR::Init(InitCB callback) {
  LoadUtilAsset("Util/ActorSpecBR", [callback](const Ptr<Asset>& asset) {
    ActorSpecBR = As<Shader>(asset);
    // Called after the shader is stored, so the callback can use Affect at once.
    callback();
  });
}

void ActorBR::Affect(const Ref<Node>& model) {
  for (const Ref<SkinnedMeshRenderer>& skin : SkinsOf(model)) {
    List<Ptr<Material>> materials = skin->SharedMaterials();
    const Ptr<Material> surface = materials.Reversed().Find(Uses(kActorShader));
    // A skin that has the outline already is passed over, so a second call adds no second one.
    if (!surface || materials.Exists(Uses(kOutlineShader))) continue;
    // The copy takes the new shader, and the shared surface material keeps its own.
    materials.Add(surface->Copy())->SetShader(ActorSpecBR);
    skin->SetMaterials(materials);
  }
}

void ActorBR::UnAffect(const Ref<Node>& model) {
  for (const Ref<SkinnedMeshRenderer>& skin : SkinsOf(model)) {
    List<Ptr<Material>> materials = skin->SharedMaterials();
    // Affect adds the outline at the end, so only the last place is checked, and a skin's sole
    // material is never removed.
    if (materials.Count() < 2 || !Uses(kOutlineShader)(materials.Last())) continue;
    materials.RemoveLast();
    skin->SetMaterials(materials);
  }
}

}  // namespace kelm
