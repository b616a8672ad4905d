/*
 * Fits the blob to the model above it, then checks every two seconds whether blob shadows are on,
 * and switches the real shadows of the model's renderers the opposite way.
 */
#include "world/presentation/rendering/ShadowQuad.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/rendering/QuadShadowRender.h"

namespace kelm {

COMPONENT(ShadowQuad, Component, FIELDS(autoSizeQuad));

constexpr float kOverhang = 1.5f;
constexpr float kCheckInterval = 2;

void ShadowQuad::OnStarted() {
  // CheckEnable relies on a parent, so without one the checks are not started.
  if (!Parent()) return;
  if (autoSizeQuad) {
    const Ref<BoxCollider> box = Parent()->GetComponent<BoxCollider>();
    GetNode()->SetLocalPosition(box ? Flat(box->center) : kZero);
    // A box 2 wide and 1 deep gives a scale of 3 by 1.5 on the ground.
    GetNode()->SetLocalScale((box ? Vec3(box->size.x, 1, box->size.z) : kOne) * kOverhang);
  }
  CallRepeating(kCheckInterval, kCheckInterval, {this, &ShadowQuad::CheckEnable});
}

void ShadowQuad::CheckEnable() {
  // Comes before the loop, which knows the blob by this layer and leaves its renderer alone.
  GetNode()->SetLayer(LayerStatic::kShadowQuads);
  const bool on = QuadShadowRender::IsOn();
  if (std::exchange(enableQuad, on) == on) return;
  for (const Ref<Renderer>& renderer : Parent()->GetComponentsInChildren<Renderer>()) {
    if (renderer->GetNode()->GetLayer() != LayerStatic::kShadowQuads) renderer->castShadows = !on;
  }
}

}  // namespace kelm
