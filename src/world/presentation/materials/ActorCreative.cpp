/*
 * Moves a figure's renderers between two character shaders by giving each a new material built
 * from a template. While a node is assigned, the update swaps its draft materials for final ones.
 */
#include "world/presentation/materials/ActorCreative.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ActorCreative, Component, FIELDS(refence), OPTIONAL(m_actorTransform));

constexpr std::string_view kDraftShader = "Authored/character";
constexpr std::string_view kFinalShader = "Authored/character_real";

void ActorCreative::Update() {
  if (m_actorTransform) SetActorTransform(m_actorTransform, true);
}

void ActorCreative::SetActorTransform(const Ref<Node>& actor, bool real) {
  for (const Ref<Renderer>& renderer : actor->GetComponentsInChildren<Renderer>()) {
    const Ptr<Material> old = renderer->SharedMaterial();
    // Only a material on the shader being left is taken. With real true, a renderer already on the
    // final shader is passed over.
    if (!old || old->GetShader()->DeclaredName() != (real ? kDraftShader : kFinalShader)) continue;
    const Ptr<Material> swapped = refence->Copy();
    swapped->SetShader(Shader::Find(real ? kFinalShader : kDraftShader));
    for (const char* texture : {"_normal", "_diffuse", "_metal"})
      swapped->SetTexture(texture, old->GetTexture(texture));
    renderer->SetMaterial(swapped);
  }
}

}  // namespace kelm
