/*
 * Marks renderers as glowing, and gives the registered cameras a child camera that handles the
 * glow. `affect` moves a renderer's node to a glow layer, adds a GlowMarked and writes the glow
 * into the renderer's material; `unAffect` reverses the layer and the shine. The one instance
 * holds the table of glows, while the camera list and the switch are static. Cameras and the
 * switch can therefore be set before the instance exists, and OnCreated catches up with them.
 */
#include "world/presentation/EquipGlow.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "resources/ABResMgr.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/glow/EquipGlowPost.h"
#include "world/presentation/glow/GlowMarked.h"
#include "world/presentation/screen/ShareRes.h"
#include "world/presentation/screen/UtilityAssets.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/presentation/screen/ae_vdepthfield.h"

namespace kelm {
namespace {

const ShaderName kSpecular = "_SpecColor";

// Picks the glow layer that fits what the camera draws. The window test comes first, so a camera
// that draws `layerActorUI` gets EquipGlowUI even if it is a scene camera too. A camera with no
// layer here gets no glow.
std::optional<int> getGlowLayer(const Ref<Camera>& camera) {
  if (camera->DrawsLayer(LayerStatic::layerActorUI)) return LayerStatic::EquipGlowUI;
  if (LayerStatic::isSceneCam(camera)) return LayerStatic::EquipGlow;
  return std::nullopt;
}

// What glows is still to be lit like the rest of its actor.
void addLightLayer() {
  // Setting a bit that is set already changes nothing, so this may run at the start and again
  // after each scene load.
  for (const Ref<Light>& light : Scene::FindComponents<Light>()) {
    const bool lightsActors = light->cullingMask & Layer::Mask(LayerStatic::layerActor);
    if (light->type == LightType::Directional && lightsActors)
      light->cullingMask |= Layer::Mask(LayerStatic::EquipGlow);
  }
}

// Moves one screen effect by cloning it into a new component on `to` and then destroying the
// original. One that `to` already has is destroyed first, so that the two do not add up.
template <class Effect>
void MoveEffect(const Ref<Camera>& from, const Ref<Camera>& to) {
  const Ref<Effect> effect = from->GetComponent<Effect>();
  if (!effect) return;
  if (const Ref<Effect> old = to->GetComponent<Effect>()) old->DestroyComponent();
  effect->clone2(*to->GetNode()->AddComponent<Effect>());
  effect->DestroyComponent();
}

void move_ae2other(const Ref<Camera>& from, const Ref<Camera>& to) {
  if (!from || !to) return;
  MoveEffect<ae_blackwhite>(from, to);
  MoveEffect<ae_speia>(from, to);
  MoveEffect<ae_vdepthfield>(from, to);
}

void SetShine(Material& material, float shine) {
  // The shine travels in the alpha of the specular colour, whose other channels are kept. A
  // material without that property is left alone.
  if (material.HasProperty(kSpecular)) material.SetColor(kSpecular, material.GetColor(kSpecular).WithAlpha(shine));
}

}  // namespace

using GlowEffect = EquipGlow::effect;
RECORD(GlowEffect, FIELDS(WaveLightTexture, color, texLight, uvSet));
COMPONENT(EquipGlow, Component,
          FIELDS(blurSize, blurIterations, scaleSize, light_green, green, deep_green, light_blue, blue, deep_blue,
                 light_purple, purple, deep_purple, light_gold, gold, deep_gold, light_red, red, deep_red, w_green,
                 w_blue, w_purple, w_gold, w_red));

void EquipGlow::init() {
  if (!inst) UtilityAssets::Install("Util/StoneEffect");
}

void EquipGlow::OnCreated() {
  inst = this;
  // A new scene brings lights of its own, whose masks do not have the glow layer yet.
  ABResMgr::sceneloaded += {this, [](Ref<Scene>) { addLightLayer(); }};
  // Cameras that were added before the instance existed have only been listed so far.
  if (msEnable) attach_all();
}

void EquipGlow::OnStarted() { addLightLayer(); }

void EquipGlow::Enable(bool enable) {
  // The wish is stored even when there is no instance, and OnCreated reads it later. Asking for
  // the state already in force does nothing.
  if (std::exchange(msEnable, enable) == enable || !inst) return;
  if (enable) return attach_all();
  detach_all();
}

void EquipGlow::add_cam(const Ref<Camera>& camera) {
  if (!ShareRes::inst || !camera || m_cams.Contains(camera)) return;
  const std::optional<int> layer = getGlowLayer(camera);
  if (!layer) return;
  // Drops the handles of cameras that have been destroyed, so the list does not grow from scene to
  // scene.
  m_cams.RemoveIf([](const Ref<Camera>& each) { return !each; });
  m_cams.Add(camera);
  // `affect` takes a node off its actor layer, so without this bit the camera would stop drawing
  // whatever glows. The bit is set even while glows are disabled.
  camera->cullingMask |= Layer::Mask(*layer);
  if (inst && msEnable) attach2cam(camera);
}

void EquipGlow::rmv_cam(const Ref<Camera>& camera) {
  // The camera keeps the glow layer in its mask, so marked models are still drawn, only without
  // the glow.
  m_cams.Remove(camera);
  detach_cam(camera);
}

Ref<Camera> EquipGlow::GlowCameraOf(const Ref<Camera>& camera) {
  const Ref<Node> child = camera ? camera->FindChild(kCameraName) : nullptr;
  return child ? child->GetComponent<Camera>() : nullptr;
}

void EquipGlow::attach_all() {
  for (const Ref<Camera>& camera : m_cams) attach2cam(camera);
}

void EquipGlow::detach_all() {
  for (const Ref<Camera>& camera : m_cams) detach_cam(camera);
}

void EquipGlow::attach2cam(const Ref<Camera>& camera) {
  // A camera that has its glow camera already is passed over, so attach_all can run repeatedly
  // without adding a second.
  if (!camera || GlowCameraOf(camera)) return;
  const std::optional<int> layer = getGlowLayer(camera);
  if (!layer) return;
  const Ref<Camera> glow = Node::Create(kCameraName, camera->GetNode())->AddComponent<Camera>();
  glow->GetNode()->AddComponent<EquipGlowPost>()->init(camera, *layer);
  // The screen effects sit on the glow camera for as long as it lives. detach_cam moves them off
  // again.
  move_ae2other(camera, glow);
}

void EquipGlow::detach_cam(const Ref<Camera>& camera) {
  const Ref<Camera> glow = GlowCameraOf(camera);
  if (!glow) return;
  // Must come before the node is destroyed, or the effects would go with it. They move to the
  // camera that findSceneCam returns, which need not be `camera`.
  move_ae2other(glow, LayerStatic::findSceneCam());
  glow->GetNode()->Destroy();
}

// Finds the glow by position, so a new ctype needs its entry at the same place in the list. The
// two nullptr entries stand for `none` (0) and `w___start` (16) and keep the rest in step: type 17
// gives `w_green`. A null result means that the type has no glow.
const EquipGlow::effect* EquipGlow::getEff(ctype type) const {
  // In the order of ctype.
  const List<const effect*> glows{nullptr,    &light_green,  &green,  &deep_green,  &light_blue, &blue,
                                  &deep_blue, &light_purple, &purple, &deep_purple, &light_gold, &gold,
                                  &deep_gold, &light_red,    &red,    &deep_red,    nullptr,     &w_green,
                                  &w_blue,    &w_purple,     &w_gold, &w_red};
  return glows.GetOr(static_cast<int>(type));
}

void EquipGlow::affect(const Ref<Renderer>& renderer, int type) { affect(renderer, static_cast<ctype>(type)); }

void EquipGlow::affect(const Ref<Renderer>& renderer, ctype type) {
  if (!inst || !renderer) return;
  // Handled before the lookup, since getEff gives null for `none` as well, and null changes
  // nothing.
  if (type == ctype::none) return unAffect(renderer);
  if (const effect* glow = inst->getEff(type)) affect(*glow, renderer);
}

void EquipGlow::affect(const effect& glow, const Ref<Renderer>& renderer) {
  const Ptr<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
  if (!material) return;
  const Ref<Node> node = renderer->GetNode();
  // Read before the layer changes. Both window layers count, so a renderer that glows already can
  // be given another glow and stay in its window.
  const bool inWindow = node->GetLayer() == LayerStatic::layerActorUI || node->GetLayer() == LayerStatic::EquipGlowUI;
  node->GetOrAddComponent<GlowMarked>()->bglow = true;
  node->SetLayer(inWindow ? LayerStatic::EquipGlowUI : LayerStatic::EquipGlow);
  // A glow without a wave gets plain white, which also replaces the wave of an earlier glow.
  material->SetTexture("stoneEmission", glow.WaveLightTexture ? glow.WaveLightTexture : Texture::White());
  material->SetColor("_StoneGlowColor", glow.color);
  material->SetVector("stoneUV", glow.uvSet);
  SetShine(*material, glow.texLight);
}

void EquipGlow::unAffect(const Ref<Renderer>& renderer) {
  // Only `affect` adds the mark here, so a renderer without one has nothing to undo. The mark
  // itself stays on the node with `bglow` false, and the next `affect` uses it again.
  const Ref<GlowMarked> mark = renderer ? renderer->GetComponent<GlowMarked>() : nullptr;
  if (!mark) return;
  mark->bglow = false;
  const Ref<Node> node = renderer->GetNode();
  // A node that has been moved to some other layer since then is left there.
  if (node->GetLayer() == LayerStatic::EquipGlow) node->SetLayer(LayerStatic::layerActor);
  if (node->GetLayer() == LayerStatic::EquipGlowUI) node->SetLayer(LayerStatic::layerActorUI);
  // Only the shine is taken back. The texture, colour and drift stay in the material until the
  // next `affect` overwrites them.
  if (const Ptr<Material> material = renderer->OwnMaterial()) SetShine(*material, 0);
}

// Treats the node's own renderer and not those of its children. The node must not be empty.
void EquipGlow::unAffect(const Ref<Node>& node) { unAffect(node->GetComponent<Renderer>()); }

}  // namespace kelm
