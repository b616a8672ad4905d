/*
 * Blends each new picture into a kept one and shows the result, so older pictures fade out
 * gradually. It switches on and off at once, without a fade.
 */
#include "world/presentation/screen/ae_motionblur.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {
namespace {

const ShaderName kShareOfNew = "_AccumOrig";
constexpr float kMostBlur = 0.92f;
constexpr int kExtraBlurDivisor = 4;

}  // namespace

COMPONENT(ae_motionblur, Component, FIELDS(blurAmount, extraBlur));

void ae_motionblur::enter() {
  if (const auto effect = get_or_create<ae_motionblur>()) effect->SetEnabled(true);
}

void ae_motionblur::exit() {
  if (const auto effect = get<ae_motionblur>()) effect->SetEnabled(false);
}

void ae_motionblur::OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) {
  if (!material) material = New<Material>(ShareRes::inst->motionblur);
  // On the first picture, or after a change of size, the trail starts as a copy of the source, not
  // from undefined contents.
  if (!accumTexture || accumTexture->WholeRect() != source->WholeRect()) {
    accumTexture = New<RenderTarget>(source->Width(), source->Height());
    Graphics::Blit(source, accumTexture);
  }
  if (extraBlur) {
    const auto small =
        RenderTarget::Temporary(source->Width() / kExtraBlurDivisor, source->Height() / kExtraBlurDivisor);
    // Going down to a quarter of the size and back softens the trail.
    Graphics::Blit(accumTexture, small);
    Graphics::Blit(small, accumTexture);
  }
  // At 1 the picture would freeze, so a new one keeps a share of at least 0.08. The default of 0.8
  // gives it 0.2.
  blurAmount = Clamp(blurAmount, 0, kMostBlur);
  material->SetFloat(kShareOfNew, 1 - blurAmount);
  Graphics::Blit(source, accumTexture, material);
  Graphics::Blit(accumTexture, destination);
}

void ae_motionblur::OnHidden() { accumTexture = nullptr; }

}  // namespace kelm
