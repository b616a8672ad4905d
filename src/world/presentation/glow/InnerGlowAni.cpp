/*
 * Swings _RimGloss along a sine between 0 and the value the material began with.
 */
#include "world/presentation/glow/InnerGlowAni.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

const ShaderName kRimGloss = "_RimGloss";

}  // namespace

COMPONENT(InnerGlowAni, Component, FIELDS(aniSpeed));

void InnerGlowAni::OnStarted() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  // The shared material is asked first, so no copy is made for a shader that lacks the property.
  if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->HasProperty(kRimGloss)) return;
  mat = renderer->OwnMaterial();
  preGlow = mat->GetFloat(kRimGloss);
}

void InnerGlowAni::Update() {
  if (!mat) return;
  curTime += Clock::SmoothDeltaTime() * aniSpeed;
  // The sine is moved from -1..1 to 0..1, so a time of 0 gives half of preGlow.
  mat->SetFloat(kRimGloss, (std::sin(curTime) + 1) / 2 * preGlow);
}

}  // namespace kelm
