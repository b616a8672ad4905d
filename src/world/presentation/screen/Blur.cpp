/*
 * Shrinks the source into one of two temporary targets, blurs it back and forth between them, and
 * combines the result with the source. Settings reach the shader through the caller's material, so
 * each value must be set before the blit that reads it.
 */
#include "world/presentation/screen/Blur.h"

#include "engine/render/Graphics.h"

namespace kelm {
namespace {

const ShaderName kParameter = "_Parameter";
const ShaderName kBlurred = "_Bloom";

Ptr<RenderTarget> Smaller(const RenderTarget& picture, int divisor) {
  divisor = std::max(divisor, 1);
  // A side of 3 pixels with divisor 4 would come to 0, and is raised to 1.
  return RenderTarget::Temporary(std::max(picture.Width() / divisor, 1), std::max(picture.Height() / divisor, 1));
}

}  // namespace

void Blur::Apply(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination, const Ptr<Material>& material,
                 const Passes& passes, const Settings& settings) {
  const Ptr<RenderTarget> blurred = Smaller(*source, settings.divisor);
  const Ptr<RenderTarget> halfway = Smaller(*source, settings.divisor);
  material->SetVector(kParameter, settings.parameter);
  Graphics::Blit(source, blurred, material, passes.shrink);
  for (int i = 0; i < settings.iterations; ++i) {
    // A spread of 1 gives 1, 2 and 3 over three iterations.
    material->SetVector(kParameter, settings.parameter + Vec4(i, 0, 0, 0));
    Graphics::Blit(blurred, halfway, material, passes.across);
    Graphics::Blit(halfway, blurred, material, passes.down);
  }
  material->SetTexture(kBlurred, blurred);
  Graphics::Blit(source, destination, material, passes.combine);
  // Or the target would not go back to the pool.
  material->SetTexture(kBlurred, nullptr);
}

}  // namespace kelm
