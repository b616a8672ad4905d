/*
 * Makes one camera repeat its leader's view while it draws only the glow layer, then blurs the
 * result. The leader's settings are copied in LateUpdate and once more right before rendering, and
 * init must have bound both cameras by then. After the blur, OnRenderImage also decides which of
 * the two blooms is on.
 */
#include "world/presentation/glow/EquipGlowPost.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/glow/BloomFast.h"
#include "world/presentation/screen/Blur.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

COMPONENT(EquipGlowPost, Component);
COMPONENT(vhdr, Component);

constexpr Blur::Passes kGlowPasses{.shrink = 2, .across = 3, .down = 4, .combine = 1};
// Straight after its leader: no other camera may draw in between.
constexpr float kDepthAfterLeader = 0.5f;

void EquipGlowPost::init(const Ref<Camera>& leader, int glowLayer) {
  m_camera = GetComponent<Camera>();
  m_leader = leader;
  m_glowLayer = glowLayer;
  FollowLeader();
  m_camera->beforeRender += {this, &EquipGlowPost::Wipe};

  const Ref<BloomFast> bloom = leader->GetComponent<BloomFast>();
  // Without a bloom on the leader neither follow-up effect is made, so both references stay empty.
  if (!bloom) return;
  bfp = GetNode()->AddComponent<BloomFastProxy>()->init(bloom);
  pvhdr = GetNode()->AddComponent<vhdr>();
  pvhdr->SetEnabled(false);
}

void EquipGlowPost::LateUpdate() {
  if (m_leader) FollowLeader();
}

// The leader zooms, shakes and changes its target, and the glow has to stay on what glows.
void EquipGlowPost::FollowLeader() {
  // This overwrites all shared settings with the leader's, so the camera's own values have to be
  // set after it.
  static_cast<CameraSettings&>(*m_camera) = *m_leader;
  m_camera->cullingMask = Layer::Mask(m_glowLayer);
  // The copy has just reset the depth, so the half step does not add up: a leader at 1 gives 1.5
  // every time.
  m_camera->depth += kDepthAfterLeader;
  // Wipe does the clearing instead, as it must spare the depths.
  m_camera->clearFlags = ClearFlags::Nothing;
  m_camera->makesDepthTexture = false;
  m_camera->replacementShader = ShareRes::inst->ReplaceShader;
  m_camera->SetEnabled(m_leader->IsEnabled());
}

void EquipGlowPost::Wipe() {
  // Catches what the leader changed after LateUpdate.
  FollowLeader();
  // The depths stay, so that walls hide a glow.
  Graphics::Clear(kClear, false);
}

void EquipGlowPost::OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
  const EquipGlow& glow = *EquipGlow::inst;
  Blur::Apply(source, destination, ShareRes::inst->bloomMaterial, kGlowPasses,
              {.divisor = glow.scaleSize, .iterations = glow.blurIterations, .parameter = {glow.blurSize, 0, 0, 0}});
  // Just one of the two is on at a time: the scene's bloom while msEnable holds, the mild one
  // otherwise.
  if (bfp) bfp->SetEnabled(BloomFast::msEnable);
  if (pvhdr) pvhdr->SetEnabled(!bfp || !BloomFast::msEnable);
}

void vhdr::OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
  Blur::Apply(source, destination, ShareRes::inst->vhdr, kGlowPasses, {.divisor = EquipGlow::inst->scaleSize});
}

}  // namespace kelm
