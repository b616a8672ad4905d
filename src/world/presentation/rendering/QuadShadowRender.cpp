/*
 * Loads one renderer that lasts across scenes, and reaches it through static calls. OnCreated
 * records the instance and publishes its grey value to all shaders; until then the static calls do
 * nothing and IsOn is false.
 */
#include "world/presentation/rendering/QuadShadowRender.h"

#include "engine/render/ShaderValues.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "world/presentation/UtilAsset.h"

namespace kelm {

COMPONENT(QuadShadowRender, Component, FIELDS(ShadowGray));

namespace {

Ref<QuadShadowRender> inst;

}  // namespace

void QuadShadowRender::Init(InitCB callback) {
  static bool binit = false;
  // Only the first call loads; a later one is answered at once, even if the load is still under
  // way.
  if (std::exchange(binit, true)) return callback();
  LoadUtilAsset("Util/QuadShadowRender", [callback](const Ptr<Asset>& asset) {
    if (const Ptr<Template> original = As<Template>(asset)) original->Instantiate()->KeepAcrossScenes();
    callback();
  });
}

void QuadShadowRender::OnCreated() {
  inst = this;
  ShaderValues::Global().SetFloat("_QuadShadowGray", ShadowGray);
}

void QuadShadowRender::Enable(bool on) {
  if (inst) inst->SetActive(on);
}

bool QuadShadowRender::IsOn() { return inst && inst->IsActiveSelf(); }

void QuadShadowRender::SetViewPos(Vec3 position) {
  if (inst) inst->GetNode()->SetPosition(position);
}

void QuadShadowRender::RmvQuadShadow(const Ref<Node>& model) {
  // Without a renderer the model keeps its quad.
  if (!inst) return;
  if (const Ref<Node> quad = model->FindChild("__squad__")) quad->Destroy();
}

}  // namespace kelm
