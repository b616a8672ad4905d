/*
 * Gives the material its starting tint, offset and tiling, then moves the offset on each frame.
 * Without a material the component switches itself off.
 */
#include "world/presentation/effects/UVAnimation.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(UVAnimation, Component, FIELDS(pauseTimer, uvDefaultTiling, uvDefaultOffset, uvOffsetSpeed, matDefaultColor));

namespace {

// Takes off one whole unit towards zero: 1.25 becomes 0.25, and -1.25 becomes -0.25. A repeating
// texture looks the same after that, and the offset does not grow until it loses precision.
float Wrapped(float offset) { return std::abs(offset) > 1 ? offset - Sign(offset) : offset; }

}  // namespace

void UVAnimation::OnStarted() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>()) _mat = renderer->OwnMaterial();
  if (!_mat) return SetEnabled(false);
  m_offset = uvDefaultOffset;
  _mat->SetColor("_TintColor", matDefaultColor);
  _mat->SetTextureOffset(m_offset);
  _mat->SetTextureScale(uvDefaultTiling);
}

void UVAnimation::Update() {
  if (!_mat || uvOffsetSpeed == Vec2(0, 0)) return;
  const Vec2 moved = m_offset + uvOffsetSpeed * (pauseTimer ? Clock::DeltaTime() : Clock::UnscaledDeltaTime());
  m_offset = {Wrapped(moved.x), Wrapped(moved.y)};
  _mat->SetTextureOffset(m_offset);
}

}  // namespace kelm
