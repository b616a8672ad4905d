/*
 * Writes the scene's brightness into the shader values that all materials share. They would carry
 * over into the next scene, so the usual brightness and light threshold are put back at the end.
 */
#include "world/presentation/glow/GlobalLum.h"

#include "engine/render/Environment.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(GlobalLum, Component, FIELDS(globalLum));

constexpr float kUsualLightThreshold = 0.46f;

void GlobalLum::OnStarted() {
  ShaderValues::Global().SetFloat("_bloom_strength", _bloom_strength);
  ShaderValues::Global().SetFloat("_globalLum", globalLum);
  // Taken by reference, so the assignment below changes the environment itself.
  FogMode& fog = Environment::Current().fogMode;
  if (fog == FogMode::ExponentialSquared) fog = FogMode::Exponential;
}

void GlobalLum::OnDestroyed() {
  ShaderValues::Global().SetFloat("_globalLum", 1);
  ShaderValues::Global().SetFloat("_gDirLightThreshold", kUsualLightThreshold);
}

}  // namespace kelm
