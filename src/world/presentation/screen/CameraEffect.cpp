/*
 * Picks the camera for an effect and runs the life of the fading ones. Entering starts the fade
 * and enables the component, Update advances it, and the component disables itself once the fade
 * has run out. The drawing helpers pass the current strength to the shader.
 */
#include "world/presentation/screen/CameraEffect.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Clock.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/screen/Blur.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {
namespace {

const ShaderName kStrength = "_lerptime";
constexpr int kDefocusDivisor = 4;
constexpr Blur::Passes kDefocusPasses{.shrink = 1, .across = 2, .down = 3, .combine = 0};

}  // namespace

Ref<Camera> CameraEffect::getcam(bool needsGlowCamera) {
  const Ref<Camera> scene = LayerStatic::findSceneCam();
  // Effects read their shaders from ShareRes, so without it they get no camera and cannot be
  // created.
  if (!scene || !ShareRes::inst) return nullptr;
  if (const Ref<Camera> glow = EquipGlow::GlowCameraOf(scene)) return glow;
  return needsGlowCamera ? nullptr : scene;
}

void FadingEffect::_enter(float lerpTime) {
  m_fade.In(lerpTime);
  SetEnabled(true);
}

// Stays enabled here, because Update still has to run the fade down.
void FadingEffect::_exit(float lerpTime) { m_fade.Out(lerpTime); }

void FadingEffect::clone2(FadingEffect& other) const {
  other.m_fade = m_fade;
  other.SetEnabled(IsEnabled());
}

void FadingEffect::Update() {
  if (!m_fade.Advance(Clock::DeltaTime())) SetEnabled(false);
}

void FadingEffect::Tint(const Target& source, const Target& destination, const Ptr<Shader>& shader) {
  // Only the first call's shader counts, as the material is then kept.
  if (!pmat) pmat = New<Material>(shader);
  pmat->SetFloat(kStrength, Strength());
  Graphics::Blit(source, destination, pmat);
}

void FadingEffect::Defocus(const Target& source, const Target& destination, const Ptr<Material>& material,
                           float amount) const {
  material->SetFloat(kStrength, Strength() * amount);
  Blur::Apply(source, destination, material, kDefocusPasses, {.divisor = kDefocusDivisor});
}

}  // namespace kelm
