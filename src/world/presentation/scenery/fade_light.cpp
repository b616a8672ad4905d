/*
 * Writes a directional and an ambient light from this component into materials. refresh does so
 * for each material in the scene with the character shader and keeps a list of them, while
 * execActor lights one actor by the first light found, without asking for the shader. Nothing here
 * repeats the writing, so a changed field or a turned node shows only after another call.
 */
#include "world/presentation/scenery/fade_light.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"

namespace kelm {

COMPONENT(fade_light, Component, FIELDS(materials, direction_color, Intensity, Ambient_color, Ambient_Intensity));

constexpr std::string_view kCharacterShader = "Authored/scene_character";

void fade_light::OnStarted() { SetEnabled(false); }

void fade_light::exchange(const Ptr<Material>& material) const {
  if (!material) return;
  material->SetColor("_direction_color", direction_color);
  material->SetFloat("_direction_intensity", Intensity);
  material->SetColor("_ambient_color", Ambient_color);
  material->SetFloat("_ambient_intensity", Ambient_Intensity);
  // Negated, so that it points back towards the light.
  material->SetVector("_lig_direction", {-GetNode()->Forward(), 0});
}

void fade_light::refresh() {
  materials.Clear();
  for (const Ref<Renderer>& renderer : Scene::FindComponents<Renderer>()) {
    for (const Ptr<Material>& material : renderer->SharedMaterials()) {
      if (material && material->GetShader()->DeclaredName() == kCharacterShader) exchange(materials.Add(material));
    }
  }
}

void fade_light::execActor(const Ref<Node>& actor) {
  const Ref<fade_light> light = Scene::FindComponents<fade_light>().GetOr(0);
  if (!light) return;
  for (const Ref<Renderer>& part : actor->GetComponentsInChildren<Renderer>()) light->exchange(part->SharedMaterial());
}

}  // namespace kelm
