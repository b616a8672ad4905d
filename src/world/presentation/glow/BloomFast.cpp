/*
 * Runs the shared blur with the bloom's own values, on behalf of another camera. The proxy's init
 * must come before its first picture: it stores the bloom and switches it off, and from then on
 * OnRenderImage calls doAffect directly, which works on a disabled component too.
 */
#include "world/presentation/glow/BloomFast.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "world/presentation/screen/Blur.h"

namespace kelm {

COMPONENT(BloomFast, Component, FIELDS(SceneGlow, threshold, blurSize, blurIterations, blurType, fastBloomMaterial));
COMPONENT(BloomFastProxy, Component);

constexpr Blur::Passes kStandardPasses{.shrink = 1, .across = 2, .down = 3, .combine = 0};
// Differs from the standard set only in the passes that blur across and down.
constexpr Blur::Passes kSgxPasses{.shrink = 1, .across = 4, .down = 5, .combine = 0};

void BloomFast::doAffect(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
  if (!fastBloomMaterial) {
    SetEnabled(false);
    // The picture still has to reach the destination when there is no material to treat it with.
    return Graphics::Blit(source, destination);
  }
  Blur::Apply(source, destination, fastBloomMaterial, blurType == BlurType::Sgx ? kSgxPasses : kStandardPasses,
              {.divisor = 2, .iterations = blurIterations, .parameter = {blurSize, 0, threshold, SceneGlow}});
}

Ref<BloomFastProxy> BloomFastProxy::init(const Ref<BloomFast>& bloom) {
  bf = bloom;
  bf->SetEnabled(false);
  return this;
}

void BloomFastProxy::OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
  bf->doAffect(source, destination);
}

}  // namespace kelm
